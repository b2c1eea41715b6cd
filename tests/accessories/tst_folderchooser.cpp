// Sysform's rules: the drive choice, the folder choice with their nested
// change runs, browsing, confirming and cancelling, over the drive mapping.
#include "accessories/folderchooser.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include "shared/fixedpaths.h"
#include "shared/modulo1.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString noFloppy = QStringLiteral("E' possibile leggere i geroglifici solo da Hard disk e lettore CD");
const QString noDisc = QStringLiteral("Attenzione: manca il cd nel lettore\n\ninserirlo e ricomporre il percorso");
// Spelled as the folders are on disk, with a small p, where the proposals say C:\Programmi. The
// comparisons heed case, so the two spellings cannot be swapped.
const QString installDir1 = QStringLiteral("C:\\programmi\\Sabrel");

// Drive letters mapped for as long as it lives: each to a folder of its own,
// or to none (no disc).
class Drives
{
public:
    // Takes the letters to map as one string, "DE" for D and E. Letters not named are unset, so
    // settings of the machine running the tests cannot reach them.
    explicit Drives(const QString &mapped)
    {
        for (char letter = 'D'; letter <= 'Z'; ++letter) {
            const QByteArray var = QByteArray("NEMTARO_DRIVE_") + letter;
            // A variable that was not set gives a null value, which the destructor tells apart
            // from one that was set.
            m_old.append({var, qgetenv(var.constData())});
            if (mapped.contains(QLatin1Char(letter))) {
                QDir(m_dir.path()).mkpath(QString(QLatin1Char(letter)));
                // With "D" mapped, NEMTARO_DRIVE_D names the folder D inside the temporary
                // directory, made just above.
                qputenv(var.constData(), (m_dir.path() + QLatin1Char('/') + QLatin1Char(letter)).toLocal8Bit());
            } else {
                qunsetenv(var.constData());
            }
        }
    }
    // Puts each variable back as it was. This body runs before the members are destroyed, so the
    // variables stop naming the temporary folders before those are deleted.
    ~Drives()
    {
        for (const auto &[var, value] : m_old)
            value.isNull() ? qunsetenv(var.constData()) : qputenv(var.constData(), value);
    }

private:
    QTemporaryDir m_dir;
    QList<std::pair<QByteArray, QByteArray>> m_old;
};

// The chooser opened on a test install; its drive list also holds the texts
// of other forms that a drive list might give.
struct Rig
{
    // Hands the chooser to each test already open, with one showing counted. Files, folders and
    // both paths of modulo1 are set first, because opening reads them; later changes to the
    // proposal are made through modulo1.
    explicit Rig(const QString &mapped = QStringLiteral("D"))
        : drives(mapped)
    {
        install.write(QStringLiteral("settaggi/conf2.cfg"), "C:\\Programmi\\Sabrel\\GR\r\n");
        QDir(install.host(QString())).mkpath(QStringLiteral("GR"));
        // A folder at the top of drive C for the folder choice tests to pick.
        QDir(install.driveC()).mkpath(QStringLiteral("Dati"));
        modulo1.dirproposta = shared::paths::defaultSignFolder;
        modulo1.dirgeroglifici = shared::paths::defaultSignFolder;
        // Has to be replaced before the chooser opens. The entries added here, such as "b:" or "c:
        // [SISTEMA]", let a test choose texts that driveEntries() does not give.
        chooser.drives = [] {
            return accessories::driveEntries()
                   + QStringList{QStringLiteral("b:"), QStringLiteral("C:"), QStringLiteral("C:\\"),
                                 QStringLiteral("d:\\"), QStringLiteral("c: [SISTEMA]")};
        };
        chooser.confirmed = [this] { ++confirmations; };
        chooser.percorso_Click();
    }
    // The chooser is given modulo1 and dialogs, so it is declared after them and destroyed before
    // them. The drive mapping also outlives it.
    TestInstall install;
    Drives drives;
    ScriptedDialogs dialogs;
    shared::Modulo1 modulo1;
    accessories::FolderChooser chooser{modulo1, dialogs};
    int confirmations = 0;
};

} // namespace

class TestFolderChooser : public QObject
{
    Q_OBJECT

private slots:
    void driveEntries();
    void folderListPath_data();
    void folderListPath();
    void folderLines();
    void opening();
    void driveChoice_data();
    void driveChoice();
    void unreadableDriveC_data();
    void unreadableDriveC();
    void browse_data();
    void browse();
    void folderChoice_data();
    void folderChoice();
    void cancelThenReopen();
    void confirm_data();
    void confirm();
    void failedConfirmKeepsFolder_data();
    void failedConfirmKeepsFolder();
};

// D is listed although it is not mapped, while G appears because it is. Letters come in
// alphabetical order whatever the order of the mapping, here "GE", and unmapped letters past E are
// left out.
void TestFolderChooser::driveEntries()
{
    const Drives drives(QStringLiteral("GE"));
    QCOMPARE(accessories::driveEntries(), (QStringList{QStringLiteral("a:"), QStringLiteral("C: [HARDDISK]"),
                                                       QStringLiteral("d:"), QStringLiteral("e:"), QStringLiteral("g:")}));
}

// The rows cover two results: a folder that exists comes back in its proper spelling, and anything
// else is refused. The rig maps D alone, which is why e: has no folder.
void TestFolderChooser::folderListPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown"); // empty: refused

    QTest::newRow("bare drive") << "C:" << "C:\\";
    QTest::newRow("lower-case drive top") << "c:\\" << "C:\\";
    QTest::newRow("names as held, final backslash dropped") << "c:\\PROGRAMMI\\sabrel\\" << installDir1;
    QTest::newRow("doubled separators") << "C:\\\\Dati" << "C:\\Dati";
    QTest::newRow("a folder that is not there") << "C:\\Nessuna" << "";
    QTest::newRow("a file is no folder") << "C:\\programmi\\Sabrel\\settaggi\\conf2.cfg" << "";
    QTest::newRow("mapped drive") << "d:\\" << "D:\\";
    QTest::newRow("drive without a folder") << "e:\\" << "";
    QTest::newRow("no drive") << "Dati" << "";
}

void TestFolderChooser::folderListPath()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    Rig rig;
    // A refusal has no value and is turned into an empty string here, so that one column can state
    // both results.
    QCOMPARE(accessories::folderListPath(path).value_or(QString()), shown);
}

// The list holds the way down from the drive to the folder, all open, then the folder's own
// subfolders, closed and one level deeper. Dati, beside programmi on drive C, is not on that way
// and does not appear.
void TestFolderChooser::folderLines()
{
    Rig rig;
    // Shows that sorting ignores case: by character code GR would come before alfa.
    QDir(rig.install.host(QString())).mkpath(QStringLiteral("alfa"));
    const auto lines = accessories::folderLines(installDir1);
    QStringList seen;
    for (const auto &line : lines)
        seen.append(QStringLiteral("%1 %2 %3 %4").arg(line.level).arg(line.open ? "+" : "-", line.name, line.path));
    // The drive's line has a small letter in its name and a capital in its path.
    QCOMPARE(seen, (QStringList{QStringLiteral("0 + c:\\ C:\\"), QStringLiteral("1 + programmi C:\\programmi"),
                                QStringLiteral("2 + Sabrel C:\\programmi\\Sabrel"),
                                QStringLiteral("3 - alfa C:\\programmi\\Sabrel\\alfa"),
                                QStringLiteral("3 - GR C:\\programmi\\Sabrel\\GR"),
                                QStringLiteral("3 - settaggi C:\\programmi\\Sabrel\\settaggi")}));
}

void TestFolderChooser::opening()
{
    Rig rig;
    // the proposal, not the folder in force
    rig.modulo1.dirgeroglifici = QStringLiteral("D:\\Segni");
    // The rig has opened the chooser already, so it must be unloaded for the next click to load it
    // afresh.
    rig.chooser.unload();
    rig.chooser.percorso_Click();
    QVERIFY(rig.chooser.loaded());
    QCOMPARE(rig.chooser.Label2(), shared::paths::defaultSignFolder);
    QVERIFY(!rig.chooser.Dir1Visible());
    QCOMPARE(rig.chooser.Drive1(), QStringLiteral("C: [HARDDISK]"));
    QCOMPARE(rig.chooser.Dir1(), installDir1);
    // shown again while open: not loaded again
    rig.chooser.Command2_Click();
    rig.chooser.percorso_Click();
    QVERIFY(rig.chooser.Dir1Visible());
    // Three showings: the rig's own, the one after unloading, and the one while open.
    QCOMPARE(rig.chooser.timesShown(), 3);
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

// Each row gives the state after all nested changes have run: where the folder list stands, the
// proposal, the boxes in order and the entry the drive list ends on. The proposal keeps the letter
// case of the entry, while the folder list uses the capital.
void TestFolderChooser::driveChoice_data()
{
    QTest::addColumn<QString>("mapped"); // drive letters with a folder besides C
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("dir1");
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("drive1"); // the drive list at the end

    QTest::newRow("d:") << "D" << "d:" << "D:\\" << "d:\\Sabrel\\GR" << QStringList{} << "d:";
    QTest::newRow("d:\\") << "D" << "d:\\" << "D:\\" << "d:\\Sabrel\\GR" << QStringList{} << "d:\\";
    // The plain "C:" proposes \Sabrel\GR at the top of the drive; the [HARDDISK] entry below
    // proposes the folder under Programmi.
    QTest::newRow("C:") << "D" << "C:" << "C:\\" << "C:\\Sabrel\\GR" << QStringList{} << "C:";
    QTest::newRow("C:\\") << "D" << "C:\\" << "C:\\" << "C:\\Sabrel\\GR" << QStringList{} << "C:\\";
    QTest::newRow("C: [HARDDISK]") << "D" << "C: [HARDDISK]" << "C:\\" << "C:\\Programmi\\Sabrel\\GR" << QStringList{}
                                   << "C: [HARDDISK]";
    // the drive list starts on this entry: only a change runs Drive1_Change
    QTest::newRow("a: then C: [HARDDISK]") << "D" << "a:" << "C:\\" << "C:\\Programmi\\Sabrel\\GR"
                                           << QStringList{noFloppy} << "C: [HARDDISK]";
    // A floppy is refused with a message and the drive list goes back to C: [HARDDISK], whose own
    // change then sets the folder list and the proposal.
    QTest::newRow("b:") << "D" << "b:" << "C:\\" << "C:\\Programmi\\Sabrel\\GR" << QStringList{noFloppy}
                        << "C: [HARDDISK]";
    // Entries with no rule of their own leave the folder list where it was, and the proposal is
    // the entry's text with GR straight after it.
    QTest::newRow("e: a further drive") << "DE" << "e:" << installDir1 << "e:GR" << QStringList{} << "e:";
    QTest::newRow("drive C of another form") << "D" << "c: [SISTEMA]" << installDir1 << "c: [SISTEMA]GR"
                                             << QStringList{} << "c: [SISTEMA]";
    // With no folder behind d:, the list falls back to the top of C and the proposal to the
    // program folder without GR. Unlike after a floppy, the drive list stays on d:.
    QTest::newRow("d: without a disc") << "" << "d:" << "C:\\" << "C:\\Programmi\\Sabrel\\" << QStringList{noDisc}
                                       << "d:";
    QTest::newRow("d:\\ without a disc") << "" << "d:\\" << "C:\\" << "C:\\Programmi\\Sabrel\\"
                                         << QStringList{noDisc} << "d:\\";
}

void TestFolderChooser::driveChoice()
{
    QFETCH(QString, mapped);
    QFETCH(QString, drive);
    QFETCH(QString, dir1);
    QFETCH(QString, proposal);
    QFETCH(QStringList, boxes);
    QFETCH(QString, drive1);

    Rig rig(mapped);
    // One OK for each box the row expects, queued before the choice because the boxes come up
    // during it.
    rig.dialogs.answerOk(int(boxes.size()));
    // The chooser opens on this entry, and choosing it again would be no change. Moving to d:
    // first makes it one; D is mapped in that row, so the detour adds no box.
    if (drive == QLatin1String("C: [HARDDISK]"))
        rig.chooser.chooseDrive(QStringLiteral("d:"));
    rig.chooser.chooseDrive(drive);
    QCOMPARE(rig.dialogs.texts(), boxes);
    for (const auto &box : rig.dialogs.boxes())
        QCOMPARE(box.icon, platform::Icon::Critical);
    QCOMPARE(rig.chooser.Dir1(), dir1);
    QCOMPARE(rig.modulo1.dirproposta, proposal);
    QCOMPARE(rig.chooser.Label2(), proposal);
    QCOMPARE(rig.chooser.Drive1(), drive1);
    // Choosing a drive touches only the proposal; the folder in force waits for Command1.
    QCOMPARE(rig.modulo1.dirgeroglifici, shared::paths::defaultSignFolder);
}

void TestFolderChooser::unreadableDriveC_data()
{
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("C: [HARDDISK]") << "C: [HARDDISK]" << QStringList{noDisc};
    // Two boxes, as the refused floppy sends the drive list back to C, and that change then fails
    // too.
    QTest::newRow("a:") << "a:" << QStringList{noFloppy, noDisc};
}

// Drive C's folder gone: pointing the folder list at it fails in step 5 or
// in step 1; the missing-disc message and the fallback proposal follow.
void TestFolderChooser::unreadableDriveC()
{
    QFETCH(QString, drive);
    QFETCH(QStringList, boxes);

    Rig rig;
    // Leaves the drive list off C, so that choosing C is a change, and puts the folder list on
    // D:\, where it is expected to remain.
    rig.chooser.chooseDrive(QStringLiteral("d:"));
    QVERIFY(QDir(rig.install.driveC()).removeRecursively());
    rig.dialogs.answerOk(int(boxes.size()));
    rig.chooser.chooseDrive(drive);
    QCOMPARE(rig.dialogs.texts(), boxes);
    QCOMPARE(rig.modulo1.dirproposta, QStringLiteral("C:\\Programmi\\Sabrel\\"));
    QCOMPARE(rig.chooser.Label2(), QStringLiteral("C:\\Programmi\\Sabrel\\"));
    // The folder list could not move to C, so it keeps the last folder it could show, even though
    // the proposal now names C.
    QCOMPARE(rig.chooser.Dir1(), QStringLiteral("D:\\"));
}

void TestFolderChooser::browse_data()
{
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<QString>("mapped");
    QTest::addColumn<QString>("dir1");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("default proposal") << QString(shared::paths::defaultSignFolder) << "D" << "C:\\" << "C:\\GR"
                                      << QStringList{};
    QTest::newRow("a mapped drive") << "d:\\Sabrel\\GR" << "D" << "D:\\" << "D:\\GR" << QStringList{};
    QTest::newRow("a drive without a disc") << "d:\\Sabrel\\GR" << "" << "C:\\" << "C:\\Programmi\\Sabrel\\"
                                            << QStringList{noDisc};
    // The first two characters are "GR" itself, which is no drive, so this ends like a drive
    // without a disc.
    QTest::newRow("two characters naming no drive") << "GR" << "D" << "C:\\" << "C:\\Programmi\\Sabrel\\"
                                                    << QStringList{noDisc};
}

void TestFolderChooser::browse()
{
    QFETCH(QString, proposal);
    QFETCH(QString, mapped);
    QFETCH(QString, dir1);
    QFETCH(QString, after);
    QFETCH(QStringList, boxes);

    Rig rig(mapped);
    // Set after opening, so this also shows that the press reads the proposal as it is then.
    rig.modulo1.dirproposta = proposal;
    rig.dialogs.answerOk(int(boxes.size()));
    rig.chooser.Command2_Click();
    QCOMPARE(rig.dialogs.texts(), boxes);
    QVERIFY(rig.chooser.Dir1Visible());
    QCOMPARE(rig.chooser.Dir1(), dir1);
    QCOMPARE(rig.modulo1.dirproposta, after);
    QCOMPARE(rig.chooser.Label2(), after);

    // the list is there already: a second press changes no path
    rig.modulo1.dirproposta = dir1.left(2) + QStringLiteral("\\Altro\\GR");
    rig.chooser.Command2_Click();
    QCOMPARE(rig.chooser.Label2(), rig.modulo1.dirproposta);
    QCOMPARE(rig.dialogs.boxes().size(), boxes.size());
}

// The proposal is the chosen folder with \GR added, even when the folder is itself called gr or
// GR. At the top of a drive the backslash is already there and is not doubled.
void TestFolderChooser::folderChoice_data()
{
    QTest::addColumn<QString>("folder"); // under drive C, "" for its top
    QTest::addColumn<QString>("proposal");

    QTest::newRow("C:\\Dati") << "Dati" << "C:\\Dati\\GR";
    QTest::newRow("C:\\") << "" << "C:\\GR";
    QTest::newRow("a folder ending in \\gr") << "programmi/Sabrel/vecchi/gr" << "C:\\programmi\\Sabrel\\vecchi\\gr\\GR";
    QTest::newRow("the GR folder itself") << "programmi/Sabrel/GR" << "C:\\programmi\\Sabrel\\GR\\GR";
}

void TestFolderChooser::folderChoice()
{
    QFETCH(QString, folder);
    QFETCH(QString, proposal);

    Rig rig;
    // The rig has made Dati and GR; this adds the folder the third row needs.
    QDir(rig.install.driveC()).mkpath(QStringLiteral("programmi/Sabrel/vecchi/gr"));
    // Shows the folder list, which now stands on C:\.
    rig.chooser.Command2_Click();
    const QString path = QStringLiteral("C:\\") + QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (folder.isEmpty())
        rig.chooser.chooseFolder(QStringLiteral("C:\\Dati"));
    rig.chooser.chooseFolder(path);
    QCOMPARE(rig.modulo1.dirproposta, proposal);
    QCOMPARE(rig.chooser.Label2(), proposal);
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

void TestFolderChooser::cancelThenReopen()
{
    Rig rig;
    rig.chooser.chooseDrive(QStringLiteral("d:"));
    rig.chooser.Command3_Click();
    QVERIFY(!rig.chooser.loaded());
    QCOMPARE(rig.confirmations, 0);
    QCOMPARE(rig.modulo1.dirgeroglifici, shared::paths::defaultSignFolder);
    QCOMPARE(rig.install.read(QStringLiteral("settaggi/conf2.cfg")), QByteArray("C:\\Programmi\\Sabrel\\GR\r\n"));
    rig.chooser.percorso_Click();
    QCOMPARE(rig.chooser.Label2(), QStringLiteral("d:\\Sabrel\\GR"));
    QVERIFY(!rig.chooser.Dir1Visible());
    QCOMPARE(rig.chooser.Drive1(), QStringLiteral("C: [HARDDISK]"));
}

// The expected bytes are the whole file: the proposal as it stands and one line end, with no
// quotes even around a comma.
void TestFolderChooser::confirm_data()
{
    QTest::addColumn<QString>("proposal"); // empty: no change
    QTest::addColumn<QByteArray>("conf2");

    QTest::newRow("no change") << "" << QByteArray("C:\\Programmi\\Sabrel\\GR\r\n");
    QTest::newRow("the fallback proposal") << "C:\\Programmi\\Sabrel\\" << QByteArray("C:\\Programmi\\Sabrel\\\r\n");
    QTest::newRow("a comma, written whole") << "D:\\Segni, vecchi\\GR" << QByteArray("D:\\Segni, vecchi\\GR\r\n");
    // The file is in Windows-1252, where è is the single byte E8.
    QTest::newRow("an accented name") << "C:\\Geroglifici è\\GR" << QByteArray("C:\\Geroglifici \xE8\\GR\r\n");
}

void TestFolderChooser::confirm()
{
    QFETCH(QString, proposal);
    QFETCH(QByteArray, conf2);

    Rig rig;
    // Differs from every proposal, so even the row without a change proves that confirming writes
    // the file.
    rig.install.write(QStringLiteral("settaggi/conf2.cfg"), "X:\\vecchia\r\n");
    if (!proposal.isEmpty())
        rig.modulo1.dirproposta = proposal;
    // Taken before the click, to compare the folder in force with the proposal that was confirmed.
    const QString stored = rig.modulo1.dirproposta;
    rig.chooser.Command1_Click();
    QCOMPARE(rig.install.read(QStringLiteral("settaggi/conf2.cfg")), conf2);
    QCOMPARE(rig.modulo1.dirgeroglifici, stored);
    QVERIFY(!rig.chooser.loaded());
    QCOMPARE(rig.confirmations, 1);
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

// Two ways for the write to fail, one at the disk and one in the text. The message starts with a
// reason of its own for each and ends the same way, naming the folder that stays.
void TestFolderChooser::failedConfirmKeepsFolder_data()
{
    QTest::addColumn<bool>("removeSettings");
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no settings folder") << true << "D:\\Segni\\GR"
                                        << "Impossibile scrivere il file C:\\Programmi\\Sabrel\\settaggi\\conf2.cfg.";
    // Greek letters have no code in Windows-1252, so the text is refused although the folder is
    // there.
    QTest::newRow("a name Windows-1252 cannot hold") << false << "D:\\Σημεία\\GR"
                                                     << "Il testo contiene caratteri che il file";
}

// conf2.cfg not written: the folder in force stays, the main window does not
// load again, the chooser stays open with its proposal.
void TestFolderChooser::failedConfirmKeepsFolder()
{
    QFETCH(bool, removeSettings);
    QFETCH(QString, proposal);
    QFETCH(QString, reason);

    Rig rig;
    if (removeSettings)
        QVERIFY(QDir(rig.install.host(QStringLiteral("settaggi"))).removeRecursively());
    rig.modulo1.dirproposta = proposal;
    rig.dialogs.answerOk();
    rig.chooser.Command1_Click();
    QCOMPARE(rig.dialogs.boxes().size(), 1);
    const auto box = rig.dialogs.boxes().first();
    // Prints the text of the box when the check fails, which a plain QVERIFY would not.
    QVERIFY2(box.text.startsWith(reason), qPrintable(box.text));
    QVERIFY(box.text.endsWith(QStringLiteral("La directory dei geroglifici resta C:\\Programmi\\Sabrel\\GR.")));
    QCOMPARE(box.title, QStringLiteral("ERRORE DI SISTEMA"));
    QCOMPARE(rig.modulo1.dirgeroglifici, shared::paths::defaultSignFolder);
    QCOMPARE(rig.confirmations, 0);
    QVERIFY(rig.chooser.loaded());
    QCOMPARE(rig.modulo1.dirproposta, proposal);
    // With the settings folder still there, the file must keep its old line: a refused text may
    // not leave it empty or half written.
    if (!removeSettings)
        QCOMPARE(rig.install.read(QStringLiteral("settaggi/conf2.cfg")), QByteArray("C:\\Programmi\\Sabrel\\GR\r\n"));
}

QTEST_GUILESS_MAIN(TestFolderChooser)
#include "tst_folderchooser.moc"
