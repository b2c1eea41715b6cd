/*
 * Checks the whole-file read, the whole-file write and the append of platform/textfile.h on a
 * temporary install. The calls take Windows-style paths, while the tests prepare and inspect the
 * same files through host paths. Much of the code is about failure: a call that fails must say so,
 * name the file in its error text and leave the old bytes as they were. Links, permission bits and
 * named pipes are set up with POSIX calls, so the tests need a Unix-like system.
 */
#include "platform/textfile.h"
#include "filesizelimit.h"
#include "namedpipe.h"
#include "testinstall.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void readMissing();
    void readNoRegularFile_data();
    void readNoRegularFile();
    void writeReplacesWhole();
    void failedWriteKeepsOldFile();
    void rewriteKeepsModeAndLinks_data();
    void rewriteKeepsModeAndLinks();
    void rewriteThroughLinkLoopFails();
    void appendAndFailedAppend();
    void appendToNamedPipe();
};

void TestTextFile::readMissing()
{
    TestInstall install;
    QString error;
    QVERIFY(!platform::readWhole(QStringLiteral("C:\\programmi\\Sabrel\\nessuno.txt"), &error));
    QVERIFY(error.contains(QStringLiteral("nessuno.txt")));
}

void TestTextFile::readNoRegularFile_data()
{
    QTest::addColumn<bool>("pipe"); // else a folder
    QTest::newRow("named pipe") << true;
    QTest::newRow("folder") << false;
}

void TestTextFile::readNoRegularFile()
{
    QFETCH(bool, pipe);
    TestInstall install;
    const QString host = install.host(QStringLiteral("settaggi/conf.cfg"));
    // For the pipe just the parent folder is made, which leaves the name conf.cfg free for it. In
    // the other row conf.cfg itself becomes a folder.
    QVERIFY(QDir().mkpath(pipe ? QFileInfo(host).path() : host));
    // The optional lets the pipe exist in one row only and keeps it alive until the last check.
    std::optional<NamedPipe> fifo;
    if (pipe)
        QVERIFY(fifo.emplace(host).isValid());
    QString error;
    QVERIFY(!platform::readWhole(QStringLiteral("C:\\programmi\\Sabrel\\settaggi\\conf.cfg"), &error));
    QVERIFY(error.contains(QStringLiteral("conf.cfg")));
    if (pipe)
        QVERIFY(!fifo->readerBlocked());
}

void TestTextFile::writeReplacesWhole()
{
    TestInstall install;
    install.write(QStringLiteral("a.txt"), "a much longer old content\r\n");
    // The path differs in case from the file on disk, yet a.txt must receive the bytes. The new
    // text is shorter than the old, so a write without truncation would leave a tail.
    QVERIFY(platform::writeWhole(QStringLiteral("C:\\programmi\\sabrel\\A.TXT"), " 3 \r\n"));
    QCOMPARE(install.read(QStringLiteral("a.txt")), QByteArray(" 3 \r\n"));
}

void TestTextFile::failedWriteKeepsOldFile()
{
    TestInstall install;
    install.write(QStringLiteral("settaggi/conf2.cfg"), "C:\\Programmi\\Sabrel\\GR\r\n");
    QString error;
    bool ok = true;
    {
        // The 64 bytes cannot fit under a limit of 8, so the write fails part way. The block ends
        // the limit before the checks run.
        FileSizeLimit limit(8);
        ok = platform::writeWhole(QStringLiteral("C:\\Programmi\\Sabrel\\settaggi\\conf2.cfg"), QByteArray(64, 'x'), &error);
    }
    QVERIFY(!ok);
    QVERIFY(error.contains(QStringLiteral("conf2.cfg")));
    QCOMPARE(install.read(QStringLiteral("settaggi/conf2.cfg")), QByteArray("C:\\Programmi\\Sabrel\\GR\r\n"));
    // and nothing is left beside it
    QCOMPARE(QDir(install.host(QStringLiteral("settaggi"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("conf2.cfg")});
}

void TestTextFile::rewriteKeepsModeAndLinks_data()
{
    QTest::addColumn<QStringList>("links"); // conf.cfg, then each link's target in turn; the last is the file
    QTest::addColumn<int>("mode");          // of the file, octal
    QTest::addColumn<bool>("exists");       // the last target exists before the write

    QTest::newRow("plain file, owner only") << QStringList{} << 0600 << true;
    QTest::newRow("plain file, group may write") << QStringList{} << 0664 << true;
    QTest::newRow("relative link") << QStringList{"../altrove/conf.cfg"} << 0640 << true;
    QTest::newRow("link to a link") << QStringList{"conf-link.cfg", "../altrove/conf.cfg"} << 0600 << true;
    // The mode 0 is a filler: with exists false, the test neither sets nor compares permission
    // bits.
    QTest::newRow("link to a file not made yet") << QStringList{"../altrove/nuovo.cfg"} << 0 << false;
}

// Builds the chain of links, writes through its first name, conf.cfg, and then looks at the
// chain's last target. The target must hold the new text with its old mode, and conf.cfg must
// still be a link if it was one.
void TestTextFile::rewriteKeepsModeAndLinks()
{
    QFETCH(QStringList, links);
    QFETCH(int, mode);
    QFETCH(bool, exists);
    TestInstall install;
    QVERIFY(QDir().mkpath(install.host(QStringLiteral("altrove"))));
    const QString settaggi = install.host(QStringLiteral("settaggi"));
    QVERIFY(QDir().mkpath(settaggi));
    QString at = settaggi + QStringLiteral("/conf.cfg");
    // Each target is resolved from the folder of the link that names it. For "link to a link", at
    // goes from settaggi/conf.cfg to settaggi/conf-link.cfg and then to altrove/conf.cfg. With no
    // links it stays at settaggi/conf.cfg.
    for (const QString &to : links) {
        QVERIFY(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()) == 0);
        at = QFileInfo(QFileInfo(at).path() + QLatin1Char('/') + to).absoluteFilePath();
    }
    if (exists) {
        QFile file(at);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(" 1 \r\n");
        file.close();
        // The mode is set by chmod because the umask does not touch it there. A file created under
        // umask 022 would never get the group write bit of 0664.
        QVERIFY(::chmod(QFile::encodeName(at).constData(), mode_t(mode)) == 0);
    }

    QVERIFY(platform::writeWhole(QStringLiteral("C:\\programmi\\Sabrel\\settaggi\\conf.cfg"), " 4 \r\n"));
    QFile file(at);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(" 4 \r\n"));
    // Renaming a new file over conf.cfg would put a plain file in the place of the link. This
    // check catches that.
    QCOMPARE(QFileInfo(settaggi + QStringLiteral("/conf.cfg")).isSymLink(), !links.isEmpty());
    if (exists) {
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(at).constData(), &st) == 0);
        // The mask drops the file type from st_mode and keeps the permission, setuid, setgid and
        // sticky bits.
        QCOMPARE(int(st.st_mode & 07777), mode);
    }
    // nothing left beside the file written
    QCOMPARE(QDir(QFileInfo(at).path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("nemtaro")),
             QStringList{});
}

void TestTextFile::rewriteThroughLinkLoopFails()
{
    TestInstall install;
    const QByteArray a = QFile::encodeName(install.host(QStringLiteral("a.txt")));
    const QByteArray b = QFile::encodeName(install.host(QStringLiteral("b.txt")));
    // The two links name each other, so following them never reaches a file. The write has to fail
    // and leave a.txt a link, not replace it with a plain file.
    QVERIFY(::symlink("b.txt", a.constData()) == 0 && ::symlink("a.txt", b.constData()) == 0);
    QString error;
    QVERIFY(!platform::writeWhole(QStringLiteral("C:\\programmi\\Sabrel\\a.txt"), "x", &error));
    QVERIFY(error.contains(QStringLiteral("a.txt")));
    QVERIFY(QFileInfo(QString::fromLocal8Bit(a)).isSymLink());
}

void TestTextFile::appendAndFailedAppend()
{
    TestInstall install;
    const QString path = QStringLiteral("C:\\programmi\\Sabrel\\dizio.txt");
    // The install has no dizio.txt yet, so the first append has to create it and the second has to
    // add after it.
    QVERIFY(platform::appendBytes(path, "\"a01\"\r\n"));
    QVERIFY(platform::appendBytes(path, "\"sole\"\r\n"));
    QCOMPARE(install.read(QStringLiteral("dizio.txt")), QByteArray("\"a01\"\r\n\"sole\"\r\n"));

    bool ok = true;
    {
        // The file holds 7 + 8 = 15 bytes and the new line has 25, so 5 of them would still fit
        // under the limit of 20. The check below demands the old 15 bytes exactly, so a part that
        // got written has to be taken back.
        FileSizeLimit limit(20);
        ok = platform::appendBytes(path, "\"una voce troppo lunga\"\r\n");
    }
    QVERIFY(!ok);
    QCOMPARE(install.read(QStringLiteral("dizio.txt")), QByteArray("\"a01\"\r\n\"sole\"\r\n"));
}

void TestTextFile::appendToNamedPipe()
{
    TestInstall install;
    NamedPipe pipe(install.host(QStringLiteral("dizio.txt")));
    QVERIFY(pipe.isValid());
    // Opening a pipe for writing normally waits until a reader opens it. The time is measured
    // because an append that waited and then failed would pass the other checks.
    QElapsedTimer timer;
    timer.start();
    QString error;
    QVERIFY(!platform::appendBytes(QStringLiteral("C:\\programmi\\Sabrel\\dizio.txt"), "\"a01\"\r\n", &error));
    // nobody reads the pipe: the append did not wait for someone to
    QVERIFY(timer.elapsed() < pipe.patienceMs());
    QVERIFY(error.contains(QStringLiteral("dizio.txt")));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
