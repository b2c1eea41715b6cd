// The colour window and the sign-folder chooser through the real windows,
// on a copy of the demo install, and what holds after a restart.
#include "form1rig.h"

#include "accessories/windows/form5.h"
#include "accessories/windows/sysform.h"
#include "cards/windows/form6.h"
#include "ui/colour.h"
#include "ui/controls.h"
#include "ui/picturebox.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// As the single number kept in coloreD.prf, with red in the lowest byte, this is 128 * 256 + 128 *
// 65536 = 8421376.
const QColor teal(0, 128, 128);
// In coloreF.prf this is 192 * (1 + 256 + 65536) = 12632256.
const QColor grey(192, 192, 192);

// Double-clicks the line of the folder list that names this folder.
bool openFolder(QListWidget *list, const QString &name)
{
    // The match ignores case and looks only at the end of the line. Two folders with the same
    // ending would be ambiguous, so anything but one hit is refused.
    const auto found = list->findItems(name, Qt::MatchEndsWith);
    if (found.size() != 1)
        return false;
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the list itself.
    const QRect place = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    return true;
}

// The program started again on the same install.
struct Restart
{
    Restart()
    {
        // The settings are loaded before the window is shown, so the tests look at the state that
        // a start leaves behind.
        n.Form_Load();
        n.form1().show();
    }
    // Declared before n because n is built with a reference to it: members are constructed in this
    // order and destroyed in reverse.
    ScriptedDialogs dialogs;
    app::Nemtaro n{dialogs, [] {}};
};

} // namespace

// Changes settings through Form5 and Sysform as a user would, then checks three places: the open
// windows, the files under settaggi and, in some tests, a second program started on the same
// install. That second program is a Restart, which lives beside the rig's own and reads what the
// first one wrote. Dialog answers are queued in the rig before the click or key that needs them.
// Windows that close are waited for with QTRY_VERIFY, since they go away only once events are
// processed.
class TestForm1Settings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void coloursShowAtOnceAndHold();
    void colourWindowShowsFilesAgain();
    void chosenFolderReloadsKeysAndHolds();
    void floppyFromTheDriveList();
    void folderWithCommaReadsBackShort();
    void longProposalStaysInView();

private:
    std::unique_ptr<Form1Rig> rig;
    // Points into rig and is set again by init for each test.
    app::Nemtaro *n = nullptr;
};

void TestForm1Settings::init()
{
    rig = std::make_unique<Form1Rig>();
    QVERIFY(rig->started());
    n = &rig->n;
}

void TestForm1Settings::cleanup()
{
    rig.reset();
}

void TestForm1Settings::coloursShowAtOnceAndHold()
{
    app::Form1 &form = n->form1();
    form.action(QStringLiteral("colore"))->trigger();
    accessories::Form5 *form5 = n->form5.window();
    QVERIFY(form5 && form5->isVisible());
    QCOMPARE(form5->windowTitle(), QStringLiteral("Impostazione colori"));
    QCOMPARE(ui::backColour(form5->Command1), teal);
    QCOMPARE(ui::backColour(form5->Command2), grey);

    // The lowest byte is red, the reverse of the usual RRGGBB reading; 0x0000FF would be blue
    // there.
    rig->dialogs.answerColour(0x0000FF); // red
    QTest::mouseClick(form5->Command1, Qt::LeftButton);
    QCOMPARE(form.Tavrel[0]->backColour(), QColor(Qt::red));
    QCOMPARE(form.Tavrel[11]->backColour(), QColor(Qt::red));
    QCOMPARE(ui::backColour(form.Shape1), QColor(Qt::red));
    QCOMPARE(ui::backColour(form5->Command1), QColor(Qt::red));
    // the labels keep the start-up's colour until the next start
    QCOMPARE(ui::backColour(form.Label1), teal);
    QCOMPARE(ui::backColour(form.centralWidget()), grey);
    // The file holds the decimal number with a blank on either side and a CRLF: 0x0000FF is 255.
    QCOMPARE(rig->install.read(QStringLiteral("settaggi/coloreD.prf")), QByteArray(" 255 \r\n"));

    // Form6 is opened before the background changes, so that the check further down can show that
    // an open window is left alone.
    form.action(QStringLiteral("schede"))->trigger();
    QVERIFY(n->form6IfLoaded() && n->form6IfLoaded()->isVisible());
    rig->dialogs.answerColour(0x00FF00); // green
    QTest::mouseClick(form5->Command2, Qt::LeftButton);
    QCOMPARE(ui::backColour(form.centralWidget()), QColor(Qt::green));
    QCOMPARE(ui::backColour(form.Frame1), QColor(Qt::green));
    QCOMPARE(ui::backColour(form5->Command2), QColor(Qt::green));
    // the open sign-cards window keeps the start-up's colour
    QCOMPARE(ui::backColour(n->form6IfLoaded()), grey);
    // Green is the middle byte: 0x00FF00 = 255 * 256 = 65280.
    QCOMPARE(rig->install.read(QStringLiteral("settaggi/coloreF.prf")), QByteArray(" 65280 \r\n"));

    // the next start paints every target, the labels and Form6 too
    Restart again;
    // The rig's own program is still running here; only the files carry the colours over to the
    // new one.
    QCOMPARE(again.n.form1().Tavrel[5]->backColour(), QColor(Qt::red));
    QCOMPARE(ui::backColour(again.n.form1().Label2), QColor(Qt::red));
    QCOMPARE(ui::backColour(again.n.form1().Frame1), QColor(Qt::green));
    QCOMPARE(ui::backColour(again.n.form6IfLoaded()), QColor(Qt::green));

    // These two buttons put back the first colours without asking, Command3 the signs' colour and
    // Command4 the background. Both the windows and the files must follow.
    QTest::mouseClick(form5->Command3, Qt::LeftButton);
    QTest::mouseClick(form5->Command4, Qt::LeftButton);
    QCOMPARE(form.Tavrel[0]->backColour(), teal);
    QCOMPARE(ui::backColour(form.Frame1), grey);
    QCOMPARE(rig->install.read(QStringLiteral("settaggi/coloreD.prf")), QByteArray(" 8421376 \r\n"));
    QCOMPARE(rig->install.read(QStringLiteral("settaggi/coloreF.prf")), QByteArray(" 12632256 \r\n"));
    // The two boxes are the colour dialogs for red and green, which shows that restoring opened
    // none.
    QCOMPARE(rig->dialogs.boxes().size(), 2);
}

void TestForm1Settings::colourWindowShowsFilesAgain()
{
    n->form1().action(QStringLiteral("colore"))->trigger();
    // An empty optional stands for a cancelled colour dialog; the colours checked at the end must
    // still be the start-up's.
    rig->dialogs.answerColour(std::nullopt);
    QTest::mouseClick(n->form5.window()->Command1, Qt::LeftButton);
    QVERIFY(n->form5.window()->close());
    // The window has to be gone before the action is triggered again, or the old one would come up
    // without being loaded afresh.
    QTRY_VERIFY(!n->form5.window());
    // changed behind the program's back: the window shows the files, Form1 stays
    rig->install.write(QStringLiteral("settaggi/coloreD.prf"), " 16711680 \r\n");
    rig->install.write(QStringLiteral("settaggi/coloreF.prf"), " 0 \r\n");
    n->form1().action(QStringLiteral("colore"))->trigger();
    // 16711680 is 0xFF0000, and the highest byte is blue.
    QCOMPARE(ui::backColour(n->form5.window()->Command1), QColor(Qt::blue));
    QCOMPARE(ui::backColour(n->form5.window()->Command2), QColor(Qt::black));
    // Opening the colour window also gives Frame1 the background read from the file. The central
    // widget and the cells keep the colours they had, so Form1 shows both for a while.
    QCOMPARE(ui::backColour(n->form1().Frame1), QColor(Qt::black));
    QCOMPARE(ui::backColour(n->form1().centralWidget()), grey);
    QCOMPARE(n->form1().Tavrel[0]->backColour(), teal);
}

void TestForm1Settings::chosenFolderReloadsKeysAndHolds()
{
    // Signs a01 to a53 are written into a second folder. Their pictures measure 40 by 40 against
    // 57 by 54 in the demo's folder, so the size of a key's picture tells which folder it came
    // from.
    for (int i = 1; i <= 53; ++i)
        rig->install.writeSign(QStringLiteral("Segni/GR"), QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')));
    app::Form1 &form = n->form1();
    QCOMPARE(n->keys[0].picture.size(), QSize(57, 54));

    form.action(QStringLiteral("percorso"))->trigger();
    accessories::Sysform *sysform = n->sysform.window();
    QVERIFY(sysform && sysform->isVisible());
    QCOMPARE(sysform->Label2->text(), QStringLiteral("C:\\Programmi\\Sabrel\\GR"));
    QVERIFY(!sysform->Dir1->isVisible());
    QTest::mouseClick(sysform->Command2, Qt::LeftButton);
    QVERIFY(sysform->Dir1->isVisible());
    // Showing the folder list starts again from the root of the drive, and GR is always put after
    // the folder that is open. Opening programmi, Sabrel and Segni in turn therefore ends at
    // C:\programmi\Sabrel\Segni\GR.
    QCOMPARE(sysform->Label2->text(), QStringLiteral("C:\\GR"));
    QVERIFY(openFolder(sysform->Dir1, QStringLiteral("programmi")));
    QVERIFY(openFolder(sysform->Dir1, QStringLiteral("Sabrel")));
    QVERIFY(openFolder(sysform->Dir1, QStringLiteral("Segni")));
    QCOMPARE(sysform->Label2->text(), QStringLiteral("C:\\programmi\\Sabrel\\Segni\\GR"));

    QTest::mouseClick(sysform->Command1, Qt::LeftButton);
    QTRY_VERIFY(!n->sysform.window());
    // Confirming writes the folder to conf2.cfg and makes it current, while dirproposta keeps the
    // folder proposed before.
    QCOMPARE(rig->install.read(QStringLiteral("settaggi/conf2.cfg")), QByteArray("C:\\programmi\\Sabrel\\Segni\\GR\r\n"));
    QCOMPARE(n->modulo1.dirgeroglifici, QStringLiteral("C:\\programmi\\Sabrel\\Segni\\GR"));
    QCOMPARE(n->modulo1.dirproposta, QStringLiteral("C:\\Programmi\\Sabrel\\GR"));
    QCOMPARE(n->keys[0].picture.size(), QSize(40, 40));
    // Key 52 takes a53, the last sign written above, so the whole range has been reloaded.
    QCOMPARE(n->keys[52].picture.size(), QSize(40, 40));
    QVERIFY(form.isVisible());
    QVERIFY(rig->dialogs.boxes().isEmpty());
    // the sign cards keep their own folder, also for a card loaded now
    n->signCards.TabStrip1_Click(2);
    // The card is loaded after the change of folder and still gets the demo's larger picture.
    QVERIFY(n->signCards.buttons()[0].visible);
    QCOMPARE(n->signCards.buttons()[0].picture.size(), QSize(57, 54));

    Restart again;
    // The new program knows the folder only from conf2.cfg.
    QCOMPARE(again.n.modulo1.dirgeroglifici, QStringLiteral("C:\\programmi\\Sabrel\\Segni\\GR"));
    QCOMPARE(again.n.keys[10].picture.size(), QSize(40, 40));
}

void TestForm1Settings::floppyFromTheDriveList()
{
    n->form1().action(QStringLiteral("percorso"))->trigger();
    accessories::Sysform *sysform = n->sysform.window();
    QCOMPARE(sysform->Drive1->currentText(), QStringLiteral("C: [HARDDISK]"));
    // Queued first because the key press below raises the message before it returns.
    rig->dialogs.answerOk();
    sysform->Drive1->setFocus();
    // Up moves to the entry above C:. The choice is refused with a message, and both the drive and
    // the proposed folder return to what they were.
    QTest::keyClick(sysform->Drive1, Qt::Key_Up);
    QCOMPARE(rig->dialogs.texts(), QStringList{QStringLiteral("E' possibile leggere i geroglifici solo da Hard disk e lettore CD")});
    QCOMPARE(rig->dialogs.titles(), QStringList{QStringLiteral("Messaggio")});
    QCOMPARE(sysform->Drive1->currentText(), QStringLiteral("C: [HARDDISK]"));
    QCOMPARE(sysform->Label2->text(), QStringLiteral("C:\\Programmi\\Sabrel\\GR"));

    // cancelled: nothing stored, the proposal kept for the next opening
    n->modulo1.dirproposta = QStringLiteral("C:\\Altrove\\GR");
    QTest::mouseClick(sysform->Command3, Qt::LeftButton);
    QTRY_VERIFY(!n->sysform.window());
    // The file still names the folder from the start, although dirproposta was changed while the
    // window was open.
    QCOMPARE(rig->install.read(QStringLiteral("settaggi/conf2.cfg")), QByteArray("C:\\Programmi\\Sabrel\\GR\r\n"));
    n->form1().action(QStringLiteral("percorso"))->trigger();
    QCOMPARE(n->sysform.window()->Label2->text(), QStringLiteral("C:\\Altrove\\GR"));
}

// conf2.cfg keeps the whole name; the start-up reads it up to the comma and
// finds no pictures there.
void TestForm1Settings::folderWithCommaReadsBackShort()
{
    n->form1().action(QStringLiteral("percorso"))->trigger();
    // Set directly while the window is open, as Command1 stores the proposal held here.
    n->modulo1.dirproposta = QStringLiteral("C:\\Segni, vecchi\\GR");
    rig->dialogs.answerOk();
    QTest::mouseClick(n->sysform.window()->Command1, Qt::LeftButton);
    QCOMPARE(rig->install.read(QStringLiteral("settaggi/conf2.cfg")), QByteArray("C:\\Segni, vecchi\\GR\r\n"));
    // The part after the comma is lost on reading, so the current folder differs from the one in
    // the file and the missing-folder message follows.
    QCOMPARE(n->modulo1.dirgeroglifici, QStringLiteral("C:\\Segni"));
    QCOMPARE(rig->dialogs.titles(), QStringList{QStringLiteral("ERRORE DI SISTEMA")});
    QVERIFY(rig->dialogs.texts().first().startsWith(QStringLiteral("Attenzione: non trovo la directory dei geroglifici")));
}

// A deep folder does not run off the window: Label2 keeps the drive and the
// end of the proposal in view, and names the whole of it in its tooltip.
void TestForm1Settings::longProposalStaysInView()
{
    const QString deep = QStringLiteral("C:\\Documenti e impostazioni\\Utente\\Documenti\\Egittologia\\Geroglifici vecchi\\GR");
    // Must be set before the action, since the window takes its text from the proposal when it
    // opens.
    n->modulo1.dirproposta = deep;
    n->form1().action(QStringLiteral("percorso"))->trigger();
    QLabel *label = n->sysform.window()->Label2;
    // Measured in the label's own font, so the check holds whatever font the machine supplies.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QVERIFY(label->geometry().right() < n->sysform.window()->width());
    QVERIFY2(label->text().startsWith(QStringLiteral("C:\\Documenti")), qPrintable(label->text()));
    QVERIFY2(label->text().endsWith(QStringLiteral("vecchi\\GR")), qPrintable(label->text()));
    QCOMPARE(label->toolTip(), deep);
    // Only the text on show is shortened; the chooser itself keeps the full folder, which is what
    // would be stored.
    QCOMPARE(n->folderChooser.Label2(), deep);

    // a short one stands whole
    n->modulo1.dirproposta = QStringLiteral("C:\\Dati\\GR");
    // Closing with Command3 stores nothing and leaves the new proposal in place for the next
    // opening.
    QTest::mouseClick(n->sysform.window()->Command3, Qt::LeftButton);
    QTRY_VERIFY(!n->sysform.window());
    n->form1().action(QStringLiteral("percorso"))->trigger();
    QCOMPARE(n->sysform.window()->Label2->text(), QStringLiteral("C:\\Dati\\GR"));
}

QTEST_MAIN(TestForm1Settings)
#include "tst_form1_settings.moc"
