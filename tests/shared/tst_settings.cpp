/*
 * Checks how the settings files under settaggi are read and written by the functions of
 * shared/settings.h. The table-driven tests put raw bytes into a file, read it through one of the
 * shared path constants and compare both the status and the value. The write tests go the other
 * way and compare the exact bytes on disk. Statuses travel as int, which the data columns and
 * QCOMPARE handle without further registration.
 */
#include "shared/fixedpaths.h"
#include "shared/settings.h"
#include "testinstall.h"

#include <QTest>

using shared::SettingStatus;

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void searchMode_data();
    void searchMode();
    void colour_data();
    void colour();
    void signFolder_data();
    void signFolder();
    void writes();
    void writeRefusesUnencodable();
};

void TestSettings::searchMode_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    QTest::newRow("mode 3") << QByteArray(" 3 \r\n") << int(SettingStatus::Ok) << 3;
    // Reading does not judge whether a mode makes sense: 0 and 7 come back as they stand. Text, an
    // empty file and numbers outside 0 to 255 are Invalid, with the value 0.
    QTest::newRow("mode 0 kept") << QByteArray(" 0 \r\n") << int(SettingStatus::Ok) << 0;
    QTest::newRow("mode 7 kept") << QByteArray(" 7 \r\n") << int(SettingStatus::Ok) << 7;
    // A file that exists but is empty is Invalid. Missing is the status for a file that is not
    // there, as writes() checks.
    QTest::newRow("empty file") << QByteArray() << int(SettingStatus::Invalid) << 0;
    QTest::newRow("text") << QByteArray("tre\r\n") << int(SettingStatus::Invalid) << 0;
    QTest::newRow("too big for a byte") << QByteArray(" 300 \r\n") << int(SettingStatus::Invalid) << 0;
    QTest::newRow("negative") << QByteArray("-1 \r\n") << int(SettingStatus::Invalid) << 0;
}

void TestSettings::searchMode()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(int, mode);
    TestInstall install;
    install.write(QStringLiteral("settaggi/conf.cfg"), file);
    const auto read = shared::readSearchMode(shared::paths::confCfg);
    QCOMPARE(int(read.status), status);
    QCOMPARE(int(read.value), mode);
}

void TestSettings::colour_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<quint32>("colour");
    QTest::newRow("display reset") << QByteArray(" 8421376 \r\n") << int(SettingStatus::Ok) << quint32(8421376);
    // 16777216 is 2 to the 24th, one more than the largest colour of three bytes, 16777215.
    QTest::newRow("above 24 bits") << QByteArray(" 16777216 \r\n") << int(SettingStatus::Invalid) << quint32(0);
    QTest::newRow("not a number") << QByteArray("grigio\r\n") << int(SettingStatus::Invalid) << quint32(0);
}

void TestSettings::colour()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(quint32, colour);
    TestInstall install;
    // One file is written and then read under two path constants, which must give the same result.
    install.write(QStringLiteral("settaggi/coloreD.prf"), file);
    // the colour menu names the file with a blank at its end
    for (const QString &path : {shared::paths::coloreD, shared::paths::coloreDMenu}) {
        const auto read = shared::readColour(path);
        QCOMPARE(int(read.status), status);
        QCOMPARE(read.value, colour);
    }
}

void TestSettings::signFolder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("folder");
    QTest::newRow("default") << QByteArray("C:\\Programmi\\Sabrel\\GR\r\n") << int(SettingStatus::Ok) << "C:\\Programmi\\Sabrel\\GR";
    // The folder is read as an unquoted field, so it ends at the first comma: "D:\Segni,
    // vecchi\GR" gives "D:\Segni" and the status is still Ok.
    QTest::newRow("comma ends the field") << QByteArray("D:\\Segni, vecchi\\GR\r\n") << int(SettingStatus::Ok) << "D:\\Segni";
    // An empty line does hold a field, but an empty folder name is not accepted as a value.
    QTest::newRow("empty line") << QByteArray("\r\n") << int(SettingStatus::Invalid) << "";
    QTest::newRow("empty file") << QByteArray() << int(SettingStatus::Invalid) << "";
}

void TestSettings::signFolder()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QString, folder);
    TestInstall install;
    install.write(QStringLiteral("settaggi/conf2.cfg"), file);
    const auto read = shared::readSignFolder(shared::paths::conf2Cfg);
    QCOMPARE(int(read.status), status);
    QCOMPARE(read.value, folder);
}

void TestSettings::writes()
{
    TestInstall install;
    QVERIFY(!install.exists(QStringLiteral("settaggi/conf.cfg")));
    // This has to come before the first write, while conf.cfg does not exist yet.
    QCOMPARE(int(shared::readSearchMode(shared::paths::confCfg).status), int(SettingStatus::Missing));
    install.write(QStringLiteral("settaggi/conf.cfg"), " 1 \r\n");
    QVERIFY(shared::writeSearchMode(shared::paths::confCfg, 5));
    // The bytes are a blank in the place of the sign, the digit 5, a blank, CR and LF. The old
    // line " 1 " must be gone entirely.
    QCOMPARE(install.read(QStringLiteral("settaggi/conf.cfg")), QByteArray("\x20\x35\x20\x0D\x0A"));
    // Written under the menu's name for the file, the colour must land in coloreD.prf without the
    // blank and be found again under the plain name.
    QVERIFY(shared::writeColour(shared::paths::coloreDMenu, shared::originalDisplayColour));
    QCOMPARE(install.read(QStringLiteral("settaggi/coloreD.prf")), QByteArray(" 8421376 \r\n"));
    QCOMPARE(shared::readColour(shared::paths::coloreD).value, shared::originalDisplayColour);
    QVERIFY(shared::writeColour(shared::paths::coloreF, shared::originalWindowColour));
    // 12632256 is hexadecimal C0C0C0, the value 192 in each of the three bytes.
    QCOMPARE(install.read(QStringLiteral("settaggi/coloreF.prf")), QByteArray(" 12632256 \r\n"));
}

void TestSettings::writeRefusesUnencodable()
{
    TestInstall install;
    install.write(QStringLiteral("settaggi/conf2.cfg"), "C:\\Programmi\\Sabrel\\GR\r\n");
    QString error;
    // The character U+13000 cannot be written in the file's encoding. The write has to notice this
    // before it touches the file, so that the old folder is still there afterwards.
    QVERIFY(!shared::writeSignFolder(shared::paths::conf2Cfg, QString::fromUtf8("C:\\Segni\U00013000"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(install.read(QStringLiteral("settaggi/conf2.cfg")), QByteArray("C:\\Programmi\\Sabrel\\GR\r\n"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
