/*
 * Turns Windows paths into host paths and checks that files and folders are found whatever their
 * case. A drive letter stands for a host folder named by an environment variable, and TestInstall
 * provides drive C with programmi/Sabrel in it. The tests also rename folders between lookups, and
 * pass paths with control characters, which every call tried must refuse without touching a file.
 */
#include "platform/drives.h"
#include "platform/textfile.h"
#include "testinstall.h"

#include <QDir>
#include <QTest>

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void driveWithoutFolder();
    void driveCDefault();
    void heldName();
    void renamedAfterLookup();
    void controlCharacters_data();
    void controlCharacters();
};

void TestPaths::resolve_data()
{
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QString>("relative"); // expected, under drive C

    QTest::newRow("exact") << "C:\\programmi\\Sabrel\\dizio.txt" << "programmi/Sabrel/dizio.txt";
    QTest::newRow("case") << "C:\\PROGRAMMI\\sabrel\\DIZIO.TXT" << "programmi/Sabrel/dizio.txt";
    QTest::newRow("trailing blank") << "C:\\programmi\\sabrel\\settaggi\\coloreF.prf " << "programmi/Sabrel/settaggi/coloreF.prf";
    QTest::newRow("repeated separators") << "C:\\\\programmi\\\\Sabrel\\\\dizio.txt" << "programmi/Sabrel/dizio.txt";
    QTest::newRow("lower-case drive") << "c:\\programmi\\sabrel\\prefe\\pre1.prf" << "programmi/Sabrel/prefe/pre1.prf";
    // Parts that exist take the spelling on the disk, so SABREL becomes Sabrel; from the first
    // missing part on, the caller's spelling stays. A new file thus gets the name it was asked
    // for.
    QTest::newRow("missing file keeps spelling") << "C:\\programmi\\SABREL\\Nuovo.TXT" << "programmi/Sabrel/Nuovo.TXT";
    QTest::newRow("missing folder keeps the rest") << "C:\\programmi\\Altro\\Settaggi\\x.cfg" << "programmi/Altro/Settaggi/x.cfg";
    QTest::newRow("upper-case sign code") << "C:\\Programmi\\Sabrel\\GR\\A01.gif" << "programmi/Sabrel/GR/a01.gif";
    QTest::newRow("folder with final backslash") << "C:\\Programmi\\Sabrel\\gr\\" << "programmi/Sabrel/GR";
    // A step up at the root of the drive is dropped, so the path cannot leave the drive's folder.
    QTest::newRow("up from the drive's root stays there") << "C:\\..\\..\\programmi\\Sabrel\\dizio.txt" << "programmi/Sabrel/dizio.txt";
    QTest::newRow("up from a folder") << "C:\\programmi\\Sabrel\\GR\\..\\dizio.txt" << "programmi/Sabrel/dizio.txt";
}

void TestPaths::resolve()
{
    QFETCH(QString, windowsPath);
    QFETCH(QString, relative);
    TestInstall install;
    // These files fix the spelling on the disk that the rows expect, such as GR in capitals with
    // a01.gif in small letters.
    install.write(QStringLiteral("dizio.txt"), "x");
    install.write(QStringLiteral("settaggi/coloreF.prf"), "x");
    install.write(QStringLiteral("prefe/pre1.prf"), "x");
    install.write(QStringLiteral("GR/a01.gif"), "x");
    const auto host = platform::resolve(windowsPath);
    QVERIFY(host);
    QCOMPARE(*host, install.driveC() + QLatin1Char('/') + relative);
}

void TestPaths::driveWithoutFolder()
{
    // Q must have no folder even if the surroundings of the test run define one.
    qunsetenv("NEMTARO_DRIVE_Q");
    QVERIFY(!platform::resolve(QStringLiteral("Q:\\Sabrel\\")));
    QVERIFY(!platform::folderExists(QStringLiteral("Q:\\Sabrel")));
    qputenv("NEMTARO_DRIVE_D", "/tmp");
    // The letter's case does not matter, and the root comes back without a final slash.
    QCOMPARE(*platform::resolve(QStringLiteral("d:\\")), QStringLiteral("/tmp"));
    qunsetenv("NEMTARO_DRIVE_D");
}

void TestPaths::driveCDefault()
{
    // The environment belongs to the whole process, so the value for drive C is kept and put back
    // for the tests that follow.
    const QByteArray old = qgetenv("NEMTARO_DRIVE_C");
    qunsetenv("NEMTARO_DRIVE_C");
    qputenv("XDG_DATA_HOME", "/tmp/xdg-test");
    // With no folder set for drive C, the root falls back to nemtaro/drive_c under XDG_DATA_HOME.
    QCOMPARE(*platform::driveRoot(QLatin1Char('c')), QStringLiteral("/tmp/xdg-test/nemtaro/drive_c"));
    qputenv("NEMTARO_DRIVE_C", old);
}

void TestPaths::heldName()
{
    TestInstall install;
    QCOMPARE(platform::heldName(QStringLiteral("C:\\programmi\\sabrel")), QStringLiteral("Sabrel"));
    QVERIFY(QDir(install.driveC() + QStringLiteral("/programmi")).rename(QStringLiteral("Sabrel"), QStringLiteral("SABREL")));
    // The answer is the name as it stands on the disk, not as the caller spells it, so it follows
    // the rename; a missing folder gives an empty string.
    QCOMPARE(platform::heldName(QStringLiteral("C:\\programmi\\Sabrel")), QStringLiteral("SABREL"));
    QVERIFY(platform::folderExists(QStringLiteral("C:\\programmi\\Sabrel")));
    QCOMPARE(platform::heldName(QStringLiteral("C:\\programmi\\Nessuno")), QString());
}

void TestPaths::renamedAfterLookup()
{
    TestInstall install;
    install.write(QStringLiteral("GR/a01.gif"), "x");
    const QString path = QStringLiteral("C:\\PROGRAMMI\\SABREL\\gr\\A01.GIF");
    QCOMPARE(*platform::resolve(path), install.driveC() + QStringLiteral("/programmi/Sabrel/GR/a01.gif"));
    // a folder renamed between two lookups is found under its new name
    QVERIFY(QDir(install.host(QString())).rename(QStringLiteral("GR"), QStringLiteral("Gr")));
    QCOMPARE(*platform::resolve(path), install.driveC() + QStringLiteral("/programmi/Sabrel/Gr/a01.gif"));
    // and an exact spelling made later wins over the match found before
    QVERIFY(QDir(install.host(QString())).mkdir(QStringLiteral("gr")));
    // Gr and gr now stand side by side, which needs a file system that tells case apart. The new
    // gr is empty, so A01.GIF counts as missing and keeps the caller's spelling, although Gr still
    // holds a01.gif.
    QCOMPARE(*platform::resolve(path), install.driveC() + QStringLiteral("/programmi/Sabrel/gr/A01.GIF"));
}

void TestPaths::controlCharacters_data()
{
    QTest::addColumn<QString>("path");

    const QString nul(QChar(0));
    // the system calls saw the folder above the drive, or dizio.txt itself
    QTest::newRow("NUL after ..") << QStringLiteral("C:..") + nul;
    QTest::newRow("NUL in a folder name") << QStringLiteral("C:\\..") + nul + QStringLiteral("\\programmi");
    // System calls end a path at the first NUL, so this one would reach dizio.txt while the string
    // itself ends in .txt after it.
    QTest::newRow("NUL after a file name") << QStringLiteral("C:\\programmi\\Sabrel\\dizio.txt") + nul + QStringLiteral(".txt");
    // This path has no drive letter, so the refusal holds for host paths too.
    QTest::newRow("NUL in a host path") << QStringLiteral("/tmp") + nul + QStringLiteral("/x");
    QTest::newRow("tab") << QStringLiteral("C:\\programmi\\Sabrel\\di\tzio.txt");
    QTest::newRow("line feed") << QStringLiteral("C:\\programmi\\Sabrel\\dizio.txt\n");
    QTest::newRow("DEL") << QStringLiteral("C:\\programmi\\Sabrel\\dizio\x7f.txt");
    QTest::newRow("C1 control") << QStringLiteral("C:\\programmi\\Sabrel\\dizio") + QChar(0x85) + QStringLiteral(".txt");
}

void TestPaths::controlCharacters()
{
    QFETCH(QString, path);
    TestInstall install;
    install.write(QStringLiteral("dizio.txt"), "\"a01\"\r\n");
    QVERIFY(!platform::resolve(path));
    QVERIFY(!platform::fileExists(path));
    QVERIFY(!platform::folderExists(path));
    QCOMPARE(platform::heldName(path), QString());
    QString error;
    QVERIFY(!platform::readWhole(path, &error));
    QVERIFY(!platform::writeWhole(path, "x", &error));
    QVERIFY(error.contains(QStringLiteral("caratteri non validi")));
    QVERIFY(!platform::appendBytes(path, "x"));
    // The unchanged content shows that neither the refused write nor the refused append reached
    // dizio.txt, the file that the row with NUL after the name would hit.
    QCOMPARE(install.read(QStringLiteral("dizio.txt")), QByteArray("\"a01\"\r\n"));
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
