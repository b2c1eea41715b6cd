// The search through Form1's own controls, on a copy of the demo install.
#include "form1rig.h"
#include "ui/picturebox.h"
#include "dictionary/windows/italiano.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Drives a freshly started program by real clicks and menu triggers. The boxes open inside the
// click, so their answers have to be queued before it.
class TestForm1Search : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuItems();
    void similarSearchWithItsPicture();
    void emptyLineOpensItaliano();
    void specificSearchEmptiesTheCellsAtItsEnd();

private:
    QStringList cellNames() { return rig->cellNames(); }

    // Owns the program, the install and the dialogs; the three pointers below lead into it and
    // hold only between init() and cleanup().
    std::unique_ptr<Form1Rig> rig;
    TestInstall *install = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    app::Nemtaro *n = nullptr;
};

void TestForm1Search::init()
{
    rig = std::make_unique<Form1Rig>();
    // A failed check in init() makes QTest skip the test function, so no test goes on with the
    // pointers still null.
    QVERIFY(rig->started());
    install = &rig->install;
    dialogs = &rig->dialogs;
    n = &rig->n;
}

void TestForm1Search::cleanup()
{
    rig.reset();
}

void TestForm1Search::menuItems()
{
    app::Form1 &form = n->form1();
    QCOMPARE(form.Label1->text(), QStringLiteral("TIPO RICERCA: Termine presente"));
    form.action(QStringLiteral("Cerca"))->trigger();
    QCOMPARE(form.Label1->text(), QStringLiteral("TIPO RICERCA: Cerca Simile"));
    QVERIFY(form.action(QStringLiteral("Cerca"))->isChecked());
    QVERIFY(!form.action(QStringLiteral("Uguale"))->isChecked());
    QVERIFY(!form.action(QStringLiteral("mancante"))->isEnabled());
    // The choice is on disk at once, while the program still runs. The blanks around the 3 and the
    // CR LF belong to the compared bytes.
    QCOMPARE(install->read(QStringLiteral("settaggi/conf.cfg")), QByteArray(" 3 \r\n"));
    QVERIFY(dialogs->boxes().isEmpty());
}

void TestForm1Search::similarSearchWithItsPicture()
{
    n->form1().action(QStringLiteral("Cerca"))->trigger();
    n->modulo1.lineadisplay = QStringLiteral("l40");
    // Samples the cells while a box is up, which a check after the click could not do, since the
    // click returns only when the boxes are answered.
    dialogs->watch = [this] { return cellNames().mid(0, 4); };
    dialogs->answer(platform::Answer::Cancel);
    QTest::mouseClick(n->form1().Command12, Qt::LeftButton);

    QCOMPARE(dialogs->boxes().size(), 1);
    QCOMPARE(dialogs->boxes().first().title, QStringLiteral("Traduzione"));
    QVERIFY(dialogs->texts().first().startsWith(QStringLiteral("1) -  VITA\n\n2) -  anx\n\nNote: *")));
    // the hit stood in Form1's cells while its box was up
    QCOMPARE(dialogs->seen.first(), (QStringList{"l40", "h11", "o46", ""}));
    QCOMPARE(cellNames().mid(0, 4), (QStringList{"l40", "h11", "o46", ""}));
    // The hit h11 and o46 reach only the cells; the searched line keeps what the user entered, so
    // the two differ after a search.
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("l40"));

    // the attached picture came up on Cancel and stays
    dictionary::Imm1 *window = n->imm1.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Immagine allegata"));
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().isNull());
}

void TestForm1Search::emptyLineOpensItaliano()
{
    // No answer is queued, because an empty line leads to a window and not to a box.
    QTest::mouseClick(n->form1().Command12, Qt::LeftButton);
    QVERIFY(dialogs->boxes().isEmpty());
    QVERIFY(n->dictionaryWindows.italiano());
    QVERIFY(n->dictionaryWindows.italiano()->isVisible());
    // The list is filled by the opening itself, with no further step by the user.
    QVERIFY(n->dictionaryActions.italianSearch.combo1Count() > 0);
}

void TestForm1Search::specificSearchEmptiesTheCellsAtItsEnd()
{
    QTest::mouseClick(n->form1().Command12, Qt::LeftButton);
    dictionary::Italiano *italiano = n->dictionaryWindows.italiano();
    QVERIFY(italiano);
    // Four boxes follow one click: the input box CERCA takes this text, and the three Ok answers
    // below serve Traduzione, the question box and the closing SISTEMA: box.
    dialogs->answerInput(QStringLiteral("acqua"));
    dialogs->answerOk(3);
    dialogs->watch = [this] { return cellNames().mid(0, 2); };
    QTest::mouseClick(italiano->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);

    QCOMPARE(dialogs->titles(), (QStringList{"CERCA", "Traduzione", "Ricerca italiano-geroglifico", "SISTEMA:"}));
    // The hit is in the cells by the first sample, so the emptiness checked next comes from the
    // end of the search and not from cells that were never filled.
    QCOMPARE(dialogs->seen.first(), (QStringList{"H12", ""}));
    // after "Fine ricerca !" Form1's cells are empty, not only the state's
    QCOMPARE(cellNames(), QStringList(12, QString()));
}

QTEST_MAIN(TestForm1Search)
#include "tst_form1_search.moc"
