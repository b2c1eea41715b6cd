/*
 * Runs Form_Load on installs prepared for each test and checks the boxes shown, the end of the
 * program, the state and the widgets. The rig is made NotStarted, so files can be replaced or
 * removed, and answers queued, before the start-up reads them. A missing settings file ends the
 * program with the install message, while a bad value or a missing key picture shows a box and
 * lets it go on. The last two tests run Form_Load twice to fix what is reset and what is kept.
 */
#include "form1rig.h"
#include "namedpipe.h"

#include "ui/picturebox.h"
#include "platform/busypointer.h"
#include "shared/fixedpaths.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <optional>

using platform::Icon;

namespace {

// The first five follow the mode numbers 1 to 5 of conf.cfg. The order also fixes the text built
// by checkedItems().
const QStringList modeItems = {"Uguale", "traduci", "Cerca", "inizia", "finisce", "mancante"};

// Joins the names of all checked items, so an unexpected second mark shows up in a comparison as
// much as a missing one. Empty if none is checked.
QString checkedItems(const app::Form1 &form1)
{
    QStringList checked;
    for (const QString &name : modeItems)
        if (form1.action(name)->isChecked())
            checked << name;
    return checked.join(QLatin1Char(','));
}

QColor windowColourOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

const QString folderText = QStringLiteral("Attenzione: non trovo la directory dei geroglifici, il percorso selezionato "
                                          "è errato.\n\nImpostarlo dal menu opzioni-dir geroglifici.");

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void searchMode_data();
    void searchMode();
    void brokenInstall_data();
    void brokenInstall();
    void badSetting_data();
    void badSetting();
    void missingKeyPicture();
    void secondRunResetsAndKeeps();
    void secondRunOnAnIncompleteFolder();
};

void TestStartup::startValues()
{
    Form1Rig f(Form1Rig::Install::Demo, Form1Rig::Start::NotStarted);
    f.n.Form_Load();

    // An empty string means that no box was shown at all.
    QCOMPARE(f.dialogs.shown(), QString());
    QCOMPARE(f.ends, 0);
    QCOMPARE(platform::BusyPointer::depth(), 0);

    // colours: the display's on the shape, the labels and the cells; the window's on the windows
    const QColor teal(0, 128, 128);
    const QColor grey(192, 192, 192);
    QCOMPARE(windowColourOf(f.form1.Shape1), teal);
    QCOMPARE(windowColourOf(f.form1.Label1), teal);
    QCOMPARE(windowColourOf(f.form1.Label2), teal);
    QCOMPARE(f.form1.Tavrel[7]->backColour(), teal);
    QCOMPARE(windowColourOf(f.form1.centralWidget()), grey);
    QCOMPARE(windowColourOf(f.form1.Frame1), grey);
    // Form6 must exist after the start-up but stay hidden; it already carries the window colour.
    cards::Form6 *form6 = f.n.form6IfLoaded();
    QVERIFY(form6);
    QVERIFY(form6->isHidden());
    QCOMPARE(form6->windowTitle(), QStringLiteral("Schede"));
    QCOMPARE(form6->backColour(), grey);

    QCOMPARE(f.m.memoriapreferiti, 1);
    QCOMPARE(f.m.schedeaperte, false);
    QCOMPARE(f.form1.Panel[1]->text(), QStringLiteral("Termini:  0"));
    QVERIFY(f.form1.Command2->isHidden());
    for (QToolButton *favourite : f.form1.Cmd)
        QVERIFY(favourite->isHidden());
    QCOMPARE(f.m.dirproposta, QStringLiteral("C:\\Programmi\\Sabrel\\GR"));
    QCOMPARE(f.m.dirgeroglifici, QStringLiteral("C:\\Programmi\\Sabrel\\GR"));
    QCOMPARE(f.m.gruppo, 1);

    // group a on the keys and in the key table
    for (int k = 0; k < 53; ++k) {
        // k counts from 0 and the codes from 1, padded to two digits: k = 0 gives a01 and k = 52
        // gives a53. Group 1 is the letter a.
        const QString code = QStringLiteral("a%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        QCOMPARE(f.m.tabellatasti[1][k], code);
        QCOMPARE(f.n.keys[k].code, code);
        QVERIFY(!f.form1.tasto[k]->icon().isNull());
        QCOMPARE(f.form1.tasto[k]->accessibleName(), code);
    }
    // the border mark on cell cursore = 0
    for (int i = 0; i < 12; ++i)
        QCOMPARE(f.form1.Tavrel[i]->border(), i == 0);
}

void TestStartup::searchMode_data()
{
    QTest::addColumn<QByteArray>("file");
    // The whole content of conf.cfg, with the spaces and the line end that the reading has to cope
    // with.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("label");
    QTest::newRow("1") << QByteArray(" 1 \r\n") << 1 << "Uguale" << "TIPO RICERCA: Termine presente";
    QTest::newRow("2") << QByteArray(" 2 \r\n") << 2 << "traduci" << "TIPO RICERCA: Dividi in parole";
    QTest::newRow("3, lower-case s") << QByteArray(" 3 \r\n") << 3 << "Cerca" << "TIPO RICERCA: Cerca simile";
    QTest::newRow("4") << QByteArray(" 4 \r\n") << 4 << "inizia" << "TIPO RICERCA: Inizia per...";
    QTest::newRow("5") << QByteArray(" 5 \r\n") << 5 << "finisce" << "TIPO RICERCA: Finisce per...";
    // Numbers outside 1 to 5 that still fit a byte are accepted without a box: no item is checked
    // and the label keeps the window's own caption, >>>. Compare 300 in badSetting_data, which is
    // refused.
    QTest::newRow("6") << QByteArray(" 6 \r\n") << 6 << "" << ">>>";
    QTest::newRow("0") << QByteArray(" 0 \r\n") << 0 << "" << ">>>";
    QTest::newRow("7") << QByteArray(" 7 \r\n") << 7 << "" << ">>>";
}

void TestStartup::searchMode()
{
    QFETCH(QByteArray, file);
    QFETCH(int, mode);
    QFETCH(QString, checked);
    QFETCH(QString, label);
    Form1Rig f(Form1Rig::Install::Small, Form1Rig::Start::NotStarted);
    // Replaces the mode 1 of the small install; it must come before Form_Load, which reads the
    // file.
    f.install.write("settaggi/conf.cfg", file);
    f.n.Form_Load();

    QCOMPARE(f.dialogs.shown(), QString());
    QCOMPARE(f.m.modoricerca, mode);
    QCOMPARE(checkedItems(f.form1), checked);
    // Stays disabled in all these modes, 6 included.
    QVERIFY(!f.form1.action("mancante")->isEnabled());
    QCOMPARE(f.form1.Label1->text(), label);
    QCOMPARE(f.form1.Panel[1]->text(), QStringLiteral("Termini:  0"));
}

void TestStartup::brokenInstall_data()
{
    QTest::addColumn<QString>("remove"); // a file to remove, or "SABREL" to rename the install folder
    QTest::addColumn<bool>("pipe");      // a named pipe takes the removed file's place
    QTest::newRow("install folder held as SABREL") << "SABREL" << false;
    QTest::newRow("coloreD.prf missing") << "settaggi/coloreD.prf" << false;
    QTest::newRow("coloreF.prf missing") << "settaggi/coloreF.prf" << false;
    QTest::newRow("conf.cfg missing") << "settaggi/conf.cfg" << false;
    QTest::newRow("conf2.cfg missing") << "settaggi/conf2.cfg" << false;
    QTest::newRow("coloreD.prf a named pipe") << "settaggi/coloreD.prf" << true;
    QTest::newRow("conf.cfg a named pipe") << "settaggi/conf.cfg" << true;
    QTest::newRow("conf2.cfg a named pipe") << "settaggi/conf2.cfg" << true;
}

void TestStartup::brokenInstall()
{
    QFETCH(QString, remove);
    QFETCH(bool, pipe);
    Form1Rig f(Form1Rig::Install::Small, Form1Rig::Start::NotStarted);
    // Only the case of the letters changes, yet the start-up must treat the install as missing.
    if (remove == QLatin1String("SABREL"))
        QVERIFY(QDir(f.install.driveC() + "/programmi").rename("Sabrel", "SABREL"));
    else
        QVERIFY(QFile::remove(f.install.host(remove)));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so the
    // start-up must refuse it without hanging. The optional keeps the pipe in place until the test
    // ends.
    std::optional<NamedPipe> fifo;
    if (pipe)
        QVERIFY(fifo.emplace(f.install.host(remove)).isValid());
    f.dialogs.answerOk();
    // the terminal says where the install was looked for
    const QString held = remove == QLatin1String("SABREL") ? "SABREL" : "Sabrel";
    // Has to be set before Form_Load. It also makes the test fail if the warning never comes, so
    // the path is checked with the folder's name as it is on the disk.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Nemtaro: cartella di installazione cercata in "
                                                  + f.install.driveC() + "/programmi/" + held));
    f.n.Form_Load();
    if (fifo)
        QVERIFY(!fifo->readerBlocked());

    // The title of the one box expected; once this holds, first() below has a box to return.
    QCOMPARE(f.dialogs.shown(), QStringLiteral("ATTENZIONE INSTALLAZIONE ERRATA       "));
    const ScriptedDialogs::Box box = f.dialogs.boxes().first();
    QCOMPARE(box.text, installText);
    QCOMPARE(box.title, installTitle);
    QCOMPARE(box.buttons, platform::Buttons::Ok);
    QCOMPARE(box.icon, Icon::Critical);
    QVERIFY(box.systemModal);
    QCOMPARE(f.ends, 1);
    // The end is requested once through the callback, and the program object itself must know of
    // it too.
    QVERIFY(f.n.ended());
    // the handler stopped there: no key was loaded
    QVERIFY(f.m.tabellatasti[1][0].isEmpty());
    QVERIFY(f.n.keys[0].picture.isNull());
}

void TestStartup::badSetting_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path"); // as the message names it
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("displayColour");
    QTest::addColumn<quint32>("windowColour");

    // the install holds mode 4 and the colours 255 and 65280: a bad file falls back alone
    const QString conf = shared::paths::confCfg;
    const QString conf2 = shared::paths::conf2Cfg;
    const QString coloreD = shared::paths::coloreD;
    const QString coloreF = shared::paths::coloreF;
    const quint32 display = shared::originalDisplayColour;
    const quint32 window = shared::originalWindowColour;
    // Only the column of the broken file differs from 4, 255 and 65280: mode 1 for conf.cfg, an
    // original colour for the two colour files. The conf2.cfg row changes none of them, as its
    // fallback is a folder.
    QTest::newRow("conf.cfg empty") << "settaggi/conf.cfg" << conf << QByteArray() << 1 << 255u << 65280u;
    QTest::newRow("conf.cfg not a number") << "settaggi/conf.cfg" << conf << QByteArray("quattro\r\n") << 1 << 255u << 65280u;
    // A mode must fit a byte, so 300 is over the limit of 255.
    QTest::newRow("conf.cfg above a byte") << "settaggi/conf.cfg" << conf << QByteArray(" 300 \r\n") << 1 << 255u << 65280u;
    QTest::newRow("conf2.cfg empty line") << "settaggi/conf2.cfg" << conf2 << QByteArray("\r\n") << 4 << 255u << 65280u;
    QTest::newRow("coloreD.prf empty") << "settaggi/coloreD.prf" << coloreD << QByteArray() << 4 << display << 65280u;
    QTest::newRow("coloreD.prf not a number") << "settaggi/coloreD.prf" << coloreD << QByteArray("verde\r\n") << 4 << display << 65280u;
    // 16777216 is 0x1000000, one more than the largest 24-bit colour.
    QTest::newRow("coloreF.prf above 24 bits") << "settaggi/coloreF.prf" << coloreF << QByteArray(" 16777216 \r\n") << 4 << 255u << window;
    QTest::newRow("coloreF.prf negative") << "settaggi/coloreF.prf" << coloreF << QByteArray("-1 \r\n") << 4 << 255u << window;
}

void TestStartup::badSetting()
{
    QFETCH(QString, file);
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    QFETCH(quint32, displayColour);
    QFETCH(quint32, windowColour);
    Form1Rig f(Form1Rig::Install::Small, Form1Rig::Start::NotStarted);
    // Values unlike the fallbacks, so that a setting lost along with the broken one would be
    // noticed.
    f.install.write("settaggi/conf.cfg", " 4 \r\n");
    f.install.write("settaggi/coloreD.prf", " 255 \r\n");
    f.install.write("settaggi/coloreF.prf", " 65280 \r\n");
    // Must come after the three writes above, since it replaces one of them with the bad content;
    // for conf2.cfg all three stay.
    f.install.write(file, bytes);
    f.dialogs.answerOk();
    f.n.Form_Load();

    QCOMPARE(f.dialogs.shown(), QStringLiteral("ATTENZIONE"));
    const ScriptedDialogs::Box box = f.dialogs.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Il file di configurazione %1 è vuoto o non contiene un valore valido.\r\r"
                                      "Verrà usato il valore predefinito.").arg(path));
    QCOMPARE(box.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(box.icon, Icon::Exclamation);
    QCOMPARE(box.buttons, platform::Buttons::Ok);

    // the program goes on with the fallback value
    QCOMPARE(f.ends, 0);
    QCOMPARE(f.m.modoricerca, mode);
    // The table uses just two modes: the fallback 1 and the 4 written above.
    QCOMPARE(checkedItems(f.form1), QString(mode == 1 ? "Uguale" : "inizia"));
    QCOMPARE(f.n.colours.Tavrel, displayColour);
    QCOMPARE(f.n.colours.Form1, windowColour);
    // Holds for each row: the small install names the same folder that conf2.cfg falls back to.
    QCOMPARE(f.m.dirgeroglifici, QStringLiteral("C:\\Programmi\\Sabrel\\GR"));
    // The last of the 53 keys, so the loading ran to its end in spite of the box.
    QCOMPARE(f.n.keys[52].code, QStringLiteral("a53"));
}

void TestStartup::missingKeyPicture()
{
    Form1Rig f(Form1Rig::Install::Small, Form1Rig::Start::NotStarted);
    QVERIFY(QFile::remove(f.install.host("GR/a10.gif")));
    f.dialogs.answerOk();
    f.n.Form_Load();

    QCOMPARE(f.dialogs.shown(), QStringLiteral("ERRORE DI SISTEMA"));
    const ScriptedDialogs::Box box = f.dialogs.boxes().first();
    QCOMPARE(box.text, folderText);
    QCOMPARE(box.title, QStringLiteral("ERRORE DI SISTEMA"));
    QCOMPARE(box.icon, Icon::Critical);
    QCOMPARE(box.buttons, platform::Buttons::Ok);
    // The busy pointer must be taken back even though the loading broke off halfway.
    QCOMPARE(platform::BusyPointer::depth(), 0);
    QCOMPARE(f.ends, 0);

    // Keys are loaded in order and the first failure stops them. a10 belongs to k = 9: keys 0 to 8
    // have pictures, key 9 has only its table entry, and 10 to 52 have neither.
    for (int k = 0; k < 53; ++k) {
        QCOMPARE(!f.n.keys[k].picture.isNull(), k < 9);
        QCOMPARE(!f.form1.tasto[k]->icon().isNull(), k < 9);
        // the table entry is written before its picture is tried
        QCOMPARE(f.m.tabellatasti[1][k].isEmpty(), k > 9);
    }
    QCOMPARE(f.m.tabellatasti[1][9], QStringLiteral("a10"));
    QCOMPARE(f.form1.tasto[8]->accessibleName(), QStringLiteral("a09"));
    // The accessible name follows the picture shown, not the table, which already says a10 for
    // this key.
    QCOMPARE(f.form1.tasto[9]->accessibleName(), QString());
}

// Moves nearly all the state away from its start values, runs Form_Load again and checks two
// lists: what returns to the start values, and what survives because the start-up doesn't touch
// it. A new field reset there could break the second list.
void TestStartup::secondRunResetsAndKeeps()
{
    Form1Rig f(Form1Rig::Install::Demo, Form1Rig::Start::NotStarted);
    f.n.Form_Load();
    QCOMPARE(f.dialogs.shown(), QString());

    // the user moves the keyboard to group c...
    f.n.keyboard.setHScroll1(3);
    QCOMPARE(f.m.gruppo, 3);
    QCOMPARE(f.n.keys[0].code, QStringLiteral("c01"));
    // ...composes a line of 15 signs, the window ending at sign 15...
    for (int n = 1; n <= 15; ++n)
        f.m.lineadisplay += QStringLiteral("a%1").arg(n, 2, 10, QLatin1Char('0'));
    // Each sign takes three characters. The twelve cells show signs 4 to 15, so the text is
    // scrolled by 3 * 3 = 9, and the last sign starts at 14 * 3 = 42.
    f.m.cursore = 15;
    f.m.posinserimento = 42;
    f.m.offsetdisplay = 9;
    // Cell 0 takes the characters from 9, which is a04, and cell 11 those from 42, which is a15.
    for (int i = 0; i < 12; ++i)
        QVERIFY(f.n.display.show(i, f.m.dirgeroglifici, f.m.lineadisplay.mid(3 * (i + 3), 3), i + 3));
    f.n.display.clearBorders();
    f.n.display.setBorder(4, true);
    f.m.selezionecelle.fill(QStringLiteral("diss"));
    f.m.selezionecelle[4] = QStringLiteral("True");
    f.m.cellaselezionata = 4;
    // ...and the rest of the state moves on
    f.m.listapreferiti[0] = QStringLiteral("C:\\Programmi\\Sabrel\\GR\\c05.gif");
    f.m.postopreferito = 1;
    f.m.codicecorrente = QStringLiteral("a15");
    f.m.campoitaliano = QStringLiteral("CASA");
    f.m.memoriapreferiti = 5;
    f.m.schedeaperte = true;
    f.m.dirproposta = QStringLiteral("C:\\Altro");
    f.n.mainTexts.Label2 = QStringLiteral("pre5");
    f.n.searchMenu.mancanteEnabled = true;
    f.n.searchMenu.mancante = true;
    f.form1.Command2->show();
    f.form1.Cmd[2]->show();
    f.n.form6IfLoaded()->close();
    // Closing leaves the deletion to a posted event; it is delivered here because no event loop
    // runs in between. The second Form_Load then has to create Form6 anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.n.form6IfLoaded());
    f.install.write("settaggi/conf.cfg", " 2 \r\n");

    f.n.Form_Load();
    QCOMPARE(f.dialogs.shown(), QString());

    // reset
    QCOMPARE(f.m.gruppo, 1);
    for (int k = 0; k < 53; ++k)
        QCOMPARE(f.form1.tasto[k]->accessibleName(), QStringLiteral("a%1").arg(k + 1, 2, 10, QLatin1Char('0')));
    QCOMPARE(f.m.memoriapreferiti, 1);
    QCOMPARE(f.m.schedeaperte, false);
    QCOMPARE(f.m.dirproposta, QStringLiteral("C:\\Programmi\\Sabrel\\GR"));
    QCOMPARE(f.m.modoricerca, 2);
    QVERIFY(f.form1.Command2->isHidden());
    QVERIFY(f.form1.Cmd[2]->isHidden());
    QVERIFY(f.n.form6IfLoaded());
    QVERIFY(f.n.form6IfLoaded()->isHidden());
    // The mark put on cell 4 is gone. It is now on cell 11, which shows the fifteenth sign, where
    // cursore stands.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(f.form1.Tavrel[i]->border(), i == 11);

    // kept: the letter box and the scroll bar name group c while the keys show a
    QCOMPARE(f.n.keyboard.text1(), QStringLiteral("C"));
    QCOMPARE(f.form1.Text1->text(), QStringLiteral("C"));
    QCOMPARE(f.form1.HScroll1->value(), 3);
    // Loading group 1 writes its own row of the table and leaves that of group 3 filled.
    QCOMPARE(f.m.tabellatasti[3][52], QStringLiteral("c53"));
    QCOMPARE(f.m.lineadisplay.size(), 45);
    QCOMPARE(f.m.cursore, 15);
    QCOMPARE(f.m.posinserimento, 42);
    QCOMPARE(f.m.offsetdisplay, 9);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(f.form1.Tavrel[i]->accessibleName(), f.m.lineadisplay.mid(3 * (i + 3), 3));
    QCOMPARE(f.m.selezionecelle[4], QStringLiteral("True"));
    QCOMPARE(f.m.cellaselezionata, 4);
    QCOMPARE(f.m.listapreferiti[0], QStringLiteral("C:\\Programmi\\Sabrel\\GR\\c05.gif"));
    QCOMPARE(f.m.postopreferito, 1);
    QCOMPARE(f.m.codicecorrente, QStringLiteral("a15"));
    QCOMPARE(f.m.campoitaliano, QStringLiteral("CASA"));
    QCOMPARE(f.form1.Label2->text(), QStringLiteral("pre5"));
    // the mode item of conf.cfg checked beside the kept mark on mancante
    QCOMPARE(checkedItems(f.form1), QStringLiteral("traduci,mancante"));
    QVERIFY(f.form1.action("mancante")->isEnabled());
    QCOMPARE(f.form1.Label1->text(), QStringLiteral("TIPO RICERCA: Dividi in parole"));
}

void TestStartup::secondRunOnAnIncompleteFolder()
{
    Form1Rig f(Form1Rig::Install::Small, Form1Rig::Start::NotStarted);
    f.n.Form_Load();
    // Puts group c on the keys first, so that a key reloaded by the second run can be told from
    // one left alone.
    f.n.keyboard.setHScroll1(3);
    // the folder chooser confirmed a folder that holds a01 to a04 only
    for (const char *code : {"a01", "a02", "a03", "a04"})
        f.install.writeSign("Altro", QLatin1String(code));
    f.install.write("settaggi/conf2.cfg", "C:\\programmi\\Sabrel\\Altro\r\n");
    f.dialogs.answerOk();
    f.n.Form_Load();

    QCOMPARE(f.dialogs.texts(), QStringList{folderText});
    QCOMPARE(f.m.dirgeroglifici, QStringLiteral("C:\\programmi\\Sabrel\\Altro"));
    // the keys before the failing one show group a, the others keep group c
    for (int k = 0; k < 53; ++k) {
        // a05 is the first picture missing, so k = 3 gives a04 and k = 4 gives c05.
        const QString code = QStringLiteral("%1%2").arg(k < 4 ? 'a' : 'c').arg(k + 1, 2, 10, QLatin1Char('0'));
        QCOMPARE(f.n.keys[k].code, code);
        QCOMPARE(f.form1.tasto[k]->accessibleName(), code);
    }
    // The table names a05 for this key while the key itself still shows c05: after a failed load
    // the two don't have to agree.
    QCOMPARE(f.m.tabellatasti[1][4], QStringLiteral("a05"));
    QCOMPARE(platform::BusyPointer::depth(), 0);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
