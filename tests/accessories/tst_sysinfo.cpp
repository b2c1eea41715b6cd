// "&Info PC": the registry stand-in's lookups and the start of the program
// they name.
#include "accessories/sysinfo.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include "shared/fixedpaths.h"

#include <QFile>
#include <QTest>

namespace {

const QString noInfo = QStringLiteral("Le informazioni sul sistema non sono disponibili in questa fase");
const QByteArray msinfoKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n";
const QByteArray locationKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\r\n";

// An install with a registry stand-in of these lines after its header.
struct Rig
{
    explicit Rig(const QByteArray &body, const QByteArray &header = "REGEDIT4\r\n\r\n")
    {
        install.write(QStringLiteral("registro.reg"), header + body);
    }
    // A program under the install that leaves a mark when it runs.
    void writeProgram(const QString &relative)
    {
        install.write(relative, "#!/bin/sh\ntouch \"" + QFile::encodeName(install.host(QStringLiteral("segno"))) + "\"\n");
        QFile(install.host(relative)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool programRan() { return install.exists(QStringLiteral("segno")); }

    TestInstall install;
    ScriptedDialogs dialogs;
    accessories::SysInfo sysInfo{dialogs, shared::paths::registryStandIn};
};

} // namespace

class TestSysInfo : public QObject
{
    Q_OBJECT

private slots:
    void getKeyValue_data();
    void getKeyValue();
    void missingStandIn();
    void startSysInfo_data();
    void startSysInfo();
};

void TestSysInfo::getKeyValue_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("result"); // KeyVal starts as "prima"

    const QByteArray regedit4 = "REGEDIT4\r\n\r\n";
    const QString msinfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
    QTest::newRow("a string") << regedit4 << msinfoKey + "\"PATH\"=\"C:\\\\Programmi\\\\msinfo32.exe\"\r\n" << msinfo
                              << "PATH" << true << "C:\\Programmi\\msinfo32.exe";
    QTest::newRow("a REG_DWORD of 261") << regedit4 << msinfoKey + "\"Versione\"=dword:00000105\r\n" << msinfo
                                        << "Versione" << true << "261";
    QTest::newRow("a REG_DWORD with its high byte") << regedit4 << msinfoKey + "\"Tutto\"=dword:ffffffff\r\n"
                                                    << msinfo << "Tutto" << true << "4294967295";
    QTest::newRow("another kind leaves the text") << regedit4 << msinfoKey + "\"PATH\"=hex:43,3a,5c,00\r\n" << msinfo
                                                  << "PATH" << true << "prima";
    QTest::newRow("hex(2) across two lines") << regedit4 << msinfoKey + "\"PATH\"=hex(2):43,3a,\\\r\n  5c,00\r\n"
                                             << msinfo << "PATH" << true << "prima";
    QTest::newRow("a missing key") << regedit4 << msinfoKey + "\"PATH\"=\"x\"\r\n"
                                   << "SOFTWARE\\Microsoft\\Shared Tools Location" << "MSINFO" << false << "";
    QTest::newRow("a missing value") << regedit4 << msinfoKey + "\"PATH\"=\"x\"\r\n" << msinfo << "ALTRO" << false << "";
    QTest::newRow("letter case of key and name") << regedit4 << msinfoKey + "\"Path\"=\"x\"\r\n"
                                                 << "software\\MICROSOFT\\shared tools\\msinfo" << "PATH" << true << "x";
    QTest::newRow("escapes, Windows-1252, LF ends")
        << QByteArray("REGEDIT4\n") << QByteArray("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                                                  "\"PATH\"=\"C:\\\\Citt\xE0 \\\"nuova\\\"\"\n")
        << msinfo << "PATH" << true << "C:\\Città \"nuova\"";
    QTest::newRow("the default value") << regedit4 << msinfoKey + "@=\"predefinito\"\r\n" << msinfo << "" << true
                                       << "predefinito";
    QTest::newRow("a key known by its subkey") << regedit4 << msinfoKey + "\"PATH\"=\"x\"\r\n"
                                               << "SOFTWARE\\Microsoft" << "PATH" << false << "";
    QTest::newRow("a broken line is passed over") << regedit4 << msinfoKey + "PATH=x\r\n\"PATH\"=\"y\"\r\n" << msinfo
                                                  << "PATH" << true << "y";
    QTest::newRow("no REGEDIT4 header") << QByteArray("Windows Registry Editor\r\n") << msinfoKey + "\"PATH\"=\"x\"\r\n"
                                        << msinfo << "PATH" << false << "";
    QTest::newRow("an empty file") << QByteArray() << QByteArray() << msinfo << "PATH" << false << "";
}

void TestSysInfo::getKeyValue()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, body);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QString, result);

    Rig rig(body, header);
    QString value = QStringLiteral("prima");
    QCOMPARE(rig.sysInfo.GetKeyValue(platform::HKEY_LOCAL_MACHINE, key, name, value), found);
    QCOMPARE(value, result);
}

void TestSysInfo::missingStandIn()
{
    TestInstall install;
    ScriptedDialogs dialogs;
    accessories::SysInfo sysInfo(dialogs, shared::paths::registryStandIn);
    QString value = QStringLiteral("prima");
    QVERIFY(!sysInfo.GetKeyValue(platform::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE"), QStringLiteral("PATH"), value));
    QVERIFY(value.isEmpty());
    dialogs.answerOk();
    sysInfo.CmdSysInfo_Click();
    QCOMPARE(dialogs.texts(), QStringList{noInfo});
}

void TestSysInfo::startSysInfo_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("program"); // written under the install, "" for none
    QTest::addColumn<bool>("runs");

    const QByteArray toTools = locationKey + "\"MSINFO\"=\"C:\\\\programmi\\\\Sabrel\\\\strumenti\"\r\n";
    QTest::newRow("first lookup to the program")
        << msinfoKey + "\"PATH\"=\"C:\\\\programmi\\\\Sabrel\\\\strumenti\\\\info.sh\"\r\n"
        << "strumenti/info.sh" << true;
    QTest::newRow("first lookup to a missing file: the second is not tried")
        << msinfoKey + "\"PATH\"=\"C:\\\\programmi\\\\Sabrel\\\\nessuno.exe\"\r\n" + toTools
        << "strumenti/MSINFO32.EXE" << false;
    QTest::newRow("first lookup of another kind")
        << msinfoKey + "\"PATH\"=hex:01,02\r\n" + toTools << "strumenti/MSINFO32.EXE" << false;
    QTest::newRow("second lookup to the program") << toTools << "strumenti/msinfo32.exe" << true;
    QTest::newRow("second lookup to a folder without the program") << toTools << "strumenti/altro.exe" << false;
    QTest::newRow("a file that is no program") << toTools << "" << false;
    QTest::newRow("neither lookup") << QByteArray("[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n") << "" << false;
}

void TestSysInfo::startSysInfo()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, program);
    QFETCH(bool, runs);

    Rig rig(body);
    if (!program.isEmpty())
        rig.writeProgram(program);
    else
        rig.install.write(QStringLiteral("strumenti/MSINFO32.EXE"), "MZ non eseguibile");
    if (!runs)
        rig.dialogs.answerOk();
    rig.sysInfo.StartSysInfo();
    if (runs) {
        QVERIFY(rig.dialogs.boxes().isEmpty());
        QTRY_VERIFY(rig.programRan());
        return;
    }
    QCOMPARE(rig.dialogs.texts(), QStringList{noInfo});
    const auto box = rig.dialogs.boxes().first();
    QCOMPARE(box.icon, platform::Icon::None);
    QCOMPARE(box.buttons, platform::Buttons::Ok);
    QCOMPARE(box.title, QStringLiteral("Nemtaro"));
    QTest::qWait(200);
    QVERIFY(!rig.programRan());
}

QTEST_GUILESS_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
