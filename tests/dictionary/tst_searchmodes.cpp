/*
 * Drives the click methods of SearchModes directly and checks what each leaves behind: modoricerca
 * in Modulo1, marks and label in the SearchMenu, and conf.cfg on disk. SearchModes works on the
 * Modulo1, menu and dialogs handed to its constructor, so a test sets those up, clicks, and reads
 * the results from the same objects. The five plain modes share one data table, while mode 6 and a
 * failing write have tests of their own.
 */
#include "dictionary/searchmodes.h"
#include "scripteddialogs.h"
#include "shared/modulo1.h"
#include "shared/searchmenu.h"
#include "testinstall.h"

#include <QDir>
#include <QTest>

using dictionary::SearchModes;

namespace {

using Click = void (SearchModes::*)();

// Uguale, traduci, Cerca, inizia, finisce, mancante
QList<bool> marks(const shared::SearchMenu &menu)
{
    return {menu.Uguale, menu.traduci, menu.Cerca, menu.inizia, menu.finisce, menu.mancante};
}

// An install with its settings folder, conf.cfg not yet there.
struct Install : TestInstall
{
    Install() { QDir().mkpath(host(QStringLiteral("settaggi"))); }
};

} // namespace

// Needed for Click to travel through addColumn and QFETCH; the macro specialises a Qt template, so
// it has to stay outside the namespace.
Q_DECLARE_METATYPE(Click)

class TestSearchModes : public QObject
{
    Q_OBJECT

private slots:
    void menuItem_data();
    void menuItem();
    void mancante();
    void missingSignThenMode();
    void confCfgCannotBeWritten();
};

void TestSearchModes::menuItem_data()
{
    QTest::addColumn<Click>("click");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<bool>>("checked");
    // The single true stands at place mode - 1 in the order marks() returns: mode 3 has its mark
    // third.
    QTest::newRow("Termine presente") << &SearchModes::Uguale_Click << 1 << "TIPO RICERCA: Termine presente"
                                      << QList<bool>{true, false, false, false, false, false};
    QTest::newRow("Dividi in parole") << &SearchModes::traduci_Click << 2 << "TIPO RICERCA: Dividi in parole"
                                      << QList<bool>{false, true, false, false, false, false};
    QTest::newRow("Cerca simile") << &SearchModes::Cerca_Click << 3 << "TIPO RICERCA: Cerca Simile"
                                  << QList<bool>{false, false, true, false, false, false};
    QTest::newRow("Inizia per") << &SearchModes::inizia_Click << 4 << "TIPO RICERCA: Inizia per..."
                                << QList<bool>{false, false, false, true, false, false};
    QTest::newRow("Finisce per") << &SearchModes::finisce_Click << 5 << "TIPO RICERCA: Finisce per..."
                                 << QList<bool>{false, false, false, false, true, false};
}

void TestSearchModes::menuItem()
{
    QFETCH(Click, click);
    QFETCH(int, mode);
    QFETCH(QString, label);
    QFETCH(QList<bool>, checked);
    Install install;
    ScriptedDialogs dialogs;
    shared::Modulo1 m;
    shared::SearchMenu menu;
    SearchModes modes(m, menu, dialogs);

    // from mode 6, every other item checked: the chosen one wins; conf.cfg missing is created
    m.modoricerca = 6;
    // With the flags true and a placeholder label, the checks below hold only if the click clears
    // the other marks, disables mancante and writes the label itself.
    menu = {true, true, true, true, true, true, true, QStringLiteral(">>>")};
    (modes.*click)();
    QCOMPARE(int(m.modoricerca), mode);
    QCOMPARE(marks(menu), checked);
    QVERIFY(!menu.mancanteEnabled);
    QCOMPARE(menu.Label1, label);
    QCOMPARE(install.read("settaggi/conf.cfg"), " " + QByteArray::number(mode) + " \r\n");

    // the item already checked does it all again
    install.write("settaggi/conf.cfg", " 1 \r\n");
    menu.Label1 = QStringLiteral(">>>");
    (modes.*click)();
    QCOMPARE(menu.Label1, label);
    QCOMPARE(install.read("settaggi/conf.cfg"), " " + QByteArray::number(mode) + " \r\n");
    QCOMPARE(dialogs.shown(), QString());
}

void TestSearchModes::mancante()
{
    Install install;
    ScriptedDialogs dialogs;
    shared::Modulo1 m;
    shared::SearchMenu menu;
    SearchModes modes(m, menu, dialogs);
    modes.inizia_Click();
    // Has to follow inizia_Click, which disables mancante; set before it, the flag would be lost.
    menu.mancanteEnabled = true; // the key of the missing sign enabled it
    modes.mancante_Click();
    QCOMPARE(int(m.modoricerca), 6);
    QCOMPARE(marks(menu), (QList<bool>{false, false, false, false, false, true}));
    QVERIFY(menu.mancanteEnabled);
    // mancante_Click moves the mode and the mark but leaves label and file alone: modoricerca is 6
    // while both still tell of mode 4.
    QCOMPARE(menu.Label1, QStringLiteral("TIPO RICERCA: Inizia per..."));
    QCOMPARE(install.read("settaggi/conf.cfg"), QByteArray(" 4 \r\n"));
}

void TestSearchModes::missingSignThenMode()
{
    // after mode 6 a mode item disables mancante again
    Install install;
    ScriptedDialogs dialogs;
    shared::Modulo1 m;
    shared::SearchMenu menu;
    SearchModes modes(m, menu, dialogs);
    menu.mancanteEnabled = true;
    modes.mancante_Click();
    modes.Cerca_Click();
    QCOMPARE(marks(menu), (QList<bool>{false, false, true, false, false, false}));
    QVERIFY(!menu.mancanteEnabled);
    QCOMPARE(int(m.modoricerca), 3);
}

void TestSearchModes::confCfgCannotBeWritten()
{
    // Not Install, which would create settaggi as a folder and leave no room for a plain file of
    // that name.
    TestInstall install;
    // a file where the settings folder should be
    install.write("settaggi", "x");
    ScriptedDialogs dialogs;
    dialogs.answerOk();
    shared::Modulo1 m;
    shared::SearchMenu menu;
    SearchModes modes(m, menu, dialogs);
    modes.finisce_Click();
    QCOMPARE(dialogs.shown(), QStringLiteral("Messaggio di sistema"));
    const auto &box = dialogs.boxes().first();
    QVERIFY(box.text.startsWith("Impossibile scrivere il file C:\\programmi\\Sabrel\\settaggi\\conf.cfg"));
    QVERIFY(box.text.contains("al prossimo avvio non sarà ricordato"));
    QCOMPARE(box.icon, platform::Icon::Exclamation);
    // the mode holds for this run
    QCOMPARE(int(m.modoricerca), 5);
    QCOMPARE(menu.Label1, QStringLiteral("TIPO RICERCA: Finisce per..."));
    QVERIFY(menu.finisce);
}

// No GUI application is needed here; the moc include has to stay, as the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestSearchModes)
#include "tst_searchmodes.moc"
