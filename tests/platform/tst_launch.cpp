// Starting another program and handing a page to the browser; the registry
// stand-in grants reading only.
#include "browser.h"
#include "platform/launch.h"
#include "platform/registry.h"
#include "testinstall.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    void startProgram_data();
    // Only prova.sh gets the execute permission, so testo.txt exists but cannot be started. The
    // first row spells folder and file in another case than on the disk, so the start also depends
    // on the path lookup.
    void startProgram();
    void openPage();
    void registryReadOnly();
};

void TestLaunch::startProgram_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("started");

    QTest::newRow("a program, by its Windows path") << "C:\\programmi\\sabrel\\PROVA.SH" << true;
    QTest::newRow("a missing file") << "C:\\programmi\\Sabrel\\nessuno.exe" << false;
    QTest::newRow("a file that cannot run") << "C:\\programmi\\Sabrel\\testo.txt" << false;
    QTest::newRow("a folder") << "C:\\programmi\\Sabrel" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestLaunch::startProgram()
{
    QFETCH(QString, path);
    QFETCH(bool, started);

    TestInstall install;
    // The script creates a file named after its own path with .fatto added, which proves that it
    // really ran and was not merely found.
    install.write(QStringLiteral("prova.sh"), "#!/bin/sh\ntouch \"$0.fatto\"\n");
    QFile(install.host(QStringLiteral("prova.sh"))).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    install.write(QStringLiteral("testo.txt"), "solo testo\n");
    QCOMPARE(platform::startProgram(path), started);
    if (started)
        QTRY_VERIFY(install.exists(QStringLiteral("prova.sh.fatto")));
}

void TestLaunch::openPage()
{
    // no browser on the test platform
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openDocument")));
    // Without a Browser object the call fails and Qt warns; the warning is announced beforehand as
    // expected.
    QVERIFY(!platform::openPage(QStringLiteral("/tmp/pagina.htm")));
    Browser browser;
    QVERIFY(platform::openPage(QStringLiteral("/tmp/una pagina.htm")));
    // The blank in the name must survive, so the expected page is built with fromLocalFile and not
    // from plain text.
    QCOMPARE(browser.pages, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/una pagina.htm"))});
}

void TestLaunch::registryReadOnly()
{
    TestInstall install;
    install.write(QStringLiteral("registro.reg"), "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Prova]\r\n\"A\"=\"b\"\r\n");
    const platform::RegistryFile registry(QStringLiteral("C:\\programmi\\Sabrel\\registro.reg"));
    const QString key = QStringLiteral("SOFTWARE\\Prova");
    QVERIFY(!registry.open(platform::HKEY_LOCAL_MACHINE, key, platform::KEY_ALL_ACCESS));
    // One access bit beyond KEY_READ is enough for a refusal.
    QVERIFY(!registry.open(platform::HKEY_LOCAL_MACHINE, key, platform::KEY_READ | 0x0002));
    // The file only has the key under HKEY_LOCAL_MACHINE, so the same path under another root is
    // not found.
    QVERIFY(!registry.open(platform::HKEY_CURRENT_USER, key, platform::KEY_READ));
    const auto opened = registry.open(platform::HKEY_LOCAL_MACHINE, key, platform::KEY_READ);
    QVERIFY(opened);
    // The file writes the name as "A", so this query also shows that case does not matter.
    const auto value = opened->query(QStringLiteral("a"));
    QVERIFY(value);
    QCOMPARE(value->kind, platform::REG_SZ);
    // The text comes with its closing zero byte; the length 2 is given because QByteArray would
    // otherwise stop before it.
    QCOMPARE(value->data, QByteArray("b\0", 2));
}

// The page test needs a QGuiApplication, which the guiless main does not create.
QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
