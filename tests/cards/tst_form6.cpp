/*
 * Tests the sign-cards window as a user meets it, with real mouse and key events on its widgets
 * and on those of Form1. Each test gets a fresh Form1Rig with a started application; the window is
 * opened from Form1, then its tabs, buttons and menu actions are used. Results are read back from
 * three sides: the widgets, the shared state in modulo1 and the card files on disk. Answers to
 * message boxes are queued before the click that raises them.
 */
#include "form1rig.h"

#include "cards/windows/form6.h"
#include "ui/picturebox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using platform::Answer;

// The sign-cards window through its real controls and those of Form1, on a copy of the demo install.
class TestForm6 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, so no test sees the files or
    // the window of another.
    void init();
    void cleanup();
    void readAtStartUp();
    void openingPlacesAndKeeps();
    void tabStripStaysWhereScrolled();
    void everyBuiltInCard();
    void signClickInserts();
    void signClicksPastTheLineLimit();
    void personalCards();
    void addAndRemove();
    void closeAndReopen();

private:
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Opens the window through Command7 of Form1. The reference is good until the window is closed
    // and deleted.
    cards::Form6 &open();
    QStringList shown(cards::Form6 &form6) const;
    QByteArray card(const QString &name) const
    {
        return rig->install.read(QStringLiteral("Cartavo/") + name + QStringLiteral(".txt"));
    }

    std::unique_ptr<Form1Rig> rig;
    // Points into rig, so it must not be used after cleanup has reset rig.
    app::Nemtaro *n = nullptr;
};

void TestForm6::init()
{
    rig = std::make_unique<Form1Rig>();
    QVERIFY(rig->started());
    n = &rig->n;
}

void TestForm6::cleanup()
{
    rig.reset();
}

cards::Form6 &TestForm6::open()
{
    click(n->form1().Command7);
    return n->form6();
}

// The codes of the shown buttons, read as a user's screen reader would.
QStringList TestForm6::shown(cards::Form6 &form6) const
{
    QStringList codes;
    // Walks the buttons in index order, so the list also proves the order of the signs. isHidden
    // asks for the button's own state and does not depend on the window being on screen.
    for (QToolButton *button : form6.Cmd) {
        if (button->isHidden())
            continue;
        codes << button->accessibleName();
        // A shown button must carry its code as tooltip too and have an icon; otherwise the whole
        // result is replaced by one marker, which makes the caller's comparison fail.
        if (button->toolTip() != codes.last() || button->icon().isNull())
            return {QStringLiteral("<bad button>")};
    }
    return codes;
}

void TestForm6::readAtStartUp()
{
    cards::Form6 *form6 = n->form6IfLoaded();
    // The window object exists from start-up, merely hidden; opening it must show this same
    // object.
    QVERIFY(form6);
    QVERIFY(form6->isHidden());
    // the card of tab 1 was read at start-up: the opening does not read it again
    QVERIFY(QFile::remove(rig->install.host(QStringLiteral("Cartavo/Uomini.txt"))));
    QCOMPARE(&open(), form6);
    QVERIFY(form6->isVisible());
    // Uomini.txt is gone by now, so these signs can only come from the read at start-up.
    const QStringList codes = shown(*form6);
    QCOMPARE(codes.size(), 36);
    QCOMPARE(codes.first(), QStringLiteral("a01"));
    QCOMPARE(form6->TabStrip1->currentIndex(), 0);
    QCOMPARE(form6->TabStrip1->count(), 26);
    // QTabBar counts from 0: index 2 is tab 3 of the card logic, and index 25 is the personal tab
    // 26.
    QCOMPARE(form6->TabStrip1->tabText(2), QString::fromUtf8("Divinità"));
    QCOMPARE(form6->TabStrip1->tabText(25), QStringLiteral("personale"));
    QVERIFY(form6->combo1->isHidden());
    QVERIFY(form6->Command1->isHidden());
    QVERIFY(form6->Command3->isHidden());
    // Twelve buttons make a row, so index 13 = 1 * 12 + 1 stands in the second row and second
    // column, below Cmd[1] and beside Cmd[12].
    QCOMPARE(form6->Cmd[13]->objectName(), QStringLiteral("Cmd(13)"));
    // row 1, column 1
    QCOMPARE(form6->Cmd[13]->x(), form6->Cmd[1]->x());
    QCOMPARE(form6->Cmd[13]->y(), form6->Cmd[12]->y());
    QVERIFY(form6->Cmd[12]->y() > form6->Cmd[0]->y());
}

void TestForm6::openingPlacesAndKeeps()
{
    app::Form1 &form1 = n->form1();
    cards::Form6 &form6 = open();
    QVERIFY(n->modulo1.schedeaperte);
    // The window is placed 220 pixels below the top of Form1, at the same left edge.
    QCOMPARE(form6.pos(), form1.pos() + QPoint(0, 220));

    // the full demo card: 48 buttons in four rows of twelve
    form6.TabStrip1->setCurrentIndex(15);
    QCOMPARE(shown(form6).size(), 48);
    // Moved away so that the second opening has something to put back. The position is reset,
    // while the tab and its signs are kept.
    form6.move(form6.pos() + QPoint(40, 70));
    n->form1().action(QStringLiteral("schede"))->trigger();
    QCOMPARE(&n->form6(), &form6);
    QCOMPARE(form6.pos(), form1.pos() + QPoint(0, 220));
    QCOMPARE(form6.TabStrip1->currentIndex(), 15);
    QCOMPARE(shown(form6).size(), 48);
}

void TestForm6::tabStripStaysWhereScrolled()
{
    cards::Form6 &form6 = open();
    // The scroll buttons and tab rectangles need the laid-out, shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&form6));
    // This is the object name Qt gives the right scroll button inside a QTabBar.
    auto *right = form6.TabStrip1->findChild<QToolButton *>(QStringLiteral("ScrollRightButton"));
    QVERIFY(right);
    for (int i = 0; i < 6; ++i)
        click(right);
    const QRect scrolled = form6.TabStrip1->tabRect(0);
    // The first tab lies wholly left of the visible strip. Without this check an unscrolled strip
    // would pass the comparisons below.
    QVERIFY(scrolled.right() < 0);

    // a key of Form1 and a sign of the card redraw the window: the strip stays where the user took it
    click(n->form1().tasto[0]);
    QCOMPARE(form6.TabStrip1->tabRect(0), scrolled);
    click(form6.Cmd[0]);
    QCOMPARE(form6.TabStrip1->tabRect(0), scrolled);
}

// Each tab shows every sign of its card file in the demo install.
void TestForm6::everyBuiltInCard()
{
    cards::Form6 &form6 = open();
    // Runs downwards because the window opens on index 0: setting that index first would be no
    // change and send no signal. Tab 26 is left out, as its caption is not a fixed card name.
    for (int tab = 25; tab >= 1; --tab) {
        form6.TabStrip1->setCurrentIndex(tab - 1);
        const QString caption = form6.TabStrip1->tabText(tab - 1);
        QStringList lines;
        // Splitting at LF leaves a CR on each line and an empty piece at the end; trimming removes
        // the first and the test for emptiness skips the second.
        for (const QByteArray &line : card(caption).split('\n'))
            if (!line.trimmed().isEmpty())
                lines << QString::fromLatin1(line.trimmed());
        QVERIFY2(!lines.isEmpty(), qPrintable(caption));
        QCOMPARE(shown(form6), lines);
    }
}

void TestForm6::signClickInserts()
{
    cards::Form6 &form6 = open();
    // A real click on the second tab, where other tests set the index in code.
    QTest::mouseClick(form6.TabStrip1, Qt::LeftButton, {}, form6.TabStrip1->tabRect(1).center());
    QCOMPARE(form6.TabStrip1->currentIndex(), 1);
    const QStringList codes = shown(form6);
    QCOMPARE(codes.first(), QStringLiteral("b01"));
    click(form6.Cmd[1]);
    click(form6.Cmd[0]);
    // The signs stand in the order of the clicks, second button first, and the third cell is still
    // empty.
    QCOMPARE(rig->cellNames().mid(0, 3), QStringList({"b02", "b01", ""}));
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("b02b01"));
    QCOMPARE(n->form1().Panel[2]->text(), QStringLiteral("Codice: b01"));
    QVERIFY(rig->dialogs.boxes().isEmpty());
}

// The cards know no line limit: past 255 signs cursore wraps and nothing fails.
void TestForm6::signClicksPastTheLineLimit()
{
    cards::Form6 &form6 = open();
    for (int i = 0; i < 260; ++i)
        click(form6.Cmd[i % 36]);
    // Each code is 3 characters, so 260 clicks give 780.
    QCOMPARE(n->modulo1.lineadisplay.size(), 260 * 3);
    // The last click has i = 259, and 259 % 36 = 7, so it hits Cmd[7], the eighth sign.
    QCOMPARE(n->modulo1.lineadisplay.right(3), QStringLiteral("a08"));
    QVERIFY(rig->dialogs.boxes().isEmpty());
}

void TestForm6::personalCards()
{
    cards::Form6 &form6 = open();
    form6.TabStrip1->setCurrentIndex(25);
    QVERIFY(form6.combo1->isVisible());
    QVERIFY(form6.Command1->isVisible());
    QVERIFY(form6.Command3->isVisible());
    QCOMPARE(form6.combo1->currentText(), QStringLiteral("MIA SCHEDA"));
    QCOMPARE(form6.TabStrip1->tabText(25), QStringLiteral("MIA SCHEDA"));
    QCOMPARE(shown(form6).first(), QStringLiteral("p19"));

    // a new card, typed in lower case
    form6.combo1->lineEdit()->selectAll();
    // Typed over the selected old name; the command turns it into upper case for the caption, the
    // list and the files.
    QTest::keyClicks(form6.combo1->lineEdit(), QStringLiteral("geroglifici cari"));
    click(form6.Command1);
    // A new card does not start empty: it holds a01, on the page and in its file.
    QCOMPARE(shown(form6), QStringList({"a01"}));
    QCOMPARE(form6.TabStrip1->tabText(25), QStringLiteral("GEROGLIFICI CARI"));
    QCOMPARE(form6.combo1->count(), 2);
    QCOMPARE(card(QStringLiteral("GEROGLIFICI CARI")), QByteArray("a01\r\n"));
    QCOMPARE(card(QStringLiteral("speciale")), QByteArray("MIA SCHEDA\r\nGEROGLIFICI CARI\r\n"));
    QCOMPARE(card(QStringLiteral("schedepref")), QByteArray("GEROGLIFICI CARI\r\n"));

    // a name out of the card folder is refused, dizio.txt stays whole
    const QByteArray dizio = rig->install.read(QStringLiteral("dizio.txt"));
    form6.combo1->setEditText(QStringLiteral("..\\dizio"));
    // The answer must be waiting before the click, since the box opens during it.
    rig->dialogs.answerOk();
    click(form6.Command3);
    QCOMPARE(rig->dialogs.boxes().size(), 1);
    QCOMPARE(rig->dialogs.boxes()[0].title, QStringLiteral("Attenzione:"));
    QCOMPARE(rig->install.read(QStringLiteral("dizio.txt")), dizio);

    // picked from the list and deleted
    form6.combo1->setCurrentIndex(0);
    // Picking a name only fills the text; the deletion below acts on that text, not on the current
    // card.
    QCOMPARE(form6.combo1->currentText(), QStringLiteral("MIA SCHEDA"));
    rig->dialogs.answerOk();
    click(form6.Command3);
    QCOMPARE(rig->dialogs.boxes().size(), 2);
    QCOMPARE(rig->dialogs.boxes()[1].title, QStringLiteral("Eliminazione scheda"));
    QVERIFY(!rig->install.exists(QStringLiteral("Cartavo/MIA SCHEDA.txt")));
    // The deleted name leaves the list file, and the card that remains is current, while the text
    // of the combo box is emptied.
    QCOMPARE(card(QStringLiteral("speciale")), QByteArray("GEROGLIFICI CARI\r\n"));
    QCOMPARE(card(QStringLiteral("schedepref")), QByteArray("GEROGLIFICI CARI\r\n"));
    QCOMPARE(form6.TabStrip1->tabText(25), QStringLiteral("GEROGLIFICI CARI"));
    QCOMPARE(form6.combo1->currentText(), QString());
    QCOMPARE(form6.combo1->count(), 1);
}

void TestForm6::addAndRemove()
{
    cards::Form6 &form6 = open();
    form6.TabStrip1->setCurrentIndex(2);
    // The counts below are relative to this, so the test does not depend on how many signs the
    // card has.
    const int before = int(shown(form6).size());
    click(n->form1().tasto[4]); // a05 on the line

    rig->dialogs.answerOk();
    form6.aggiungi->trigger();
    QCOMPARE(rig->dialogs.boxes().last().title, QStringLiteral("Domanda di sistema:"));
    QCOMPARE(shown(form6).size(), before + 1);
    QCOMPARE(shown(form6).last(), QStringLiteral("a05"));
    // The sign is appended as a line of its own, after the CR LF of the line before it.
    QVERIFY(card(QString::fromUtf8("Divinità")).endsWith("\r\na05\r\n"));

    rig->dialogs.answerOk();
    form6.elimina->trigger();
    QCOMPARE(shown(form6).size(), before);
    QVERIFY(!card(QString::fromUtf8("Divinità")).contains("a05"));
    // Removing the sign from the card leaves the line being written alone.
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("a05"));
}

void TestForm6::closeAndReopen()
{
    cards::Form6 *form6 = &open();
    form6->TabStrip1->setCurrentIndex(25);
    QCOMPARE(form6->TabStrip1->tabText(25), QStringLiteral("MIA SCHEDA"));
    form6->close();
    QVERIFY(!n->modulo1.schedeaperte);
    // No event loop runs between these steps, so the deferred deletion has to be delivered by
    // hand. From here until it is assigned again form6 points to a deleted window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!n->form6IfLoaded());

    // with the window closed the clear of the line does not bring it back
    click(n->form1().Command10);
    QVERIFY(!n->form6IfLoaded());

    form6 = &open();
    QVERIFY(form6->isVisible());
    // A new window starts from its first layout; the tab and the caption of the closed one are not
    // carried over.
    QCOMPARE(form6->TabStrip1->currentIndex(), 0);
    QCOMPARE(form6->TabStrip1->tabText(25), QStringLiteral("personale"));
    QVERIFY(form6->combo1->isHidden());
    QCOMPARE(shown(*form6).first(), QStringLiteral("a01"));

    // while open, the clear of the line shows it again in front
    form6->hide();
    click(n->form1().Command10);
    // The same button that left a closed window alone shows one that is loaded but hidden.
    QVERIFY(form6->isVisible());
}

// Needs the full application object, as the tests create widgets.
QTEST_MAIN(TestForm6)
#include "tst_form6.moc"
