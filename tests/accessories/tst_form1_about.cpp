// The About box, the numerals table and the update page through Form1's
// menus, on a copy of the demo install.
#include "browser.h"
#include "form1rig.h"

#include "accessories/windows/form3.h"
#include "accessories/windows/frmabout.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

// Each test runs on a rig of its own, made in init() and dropped in cleanup(), so files written
// into one install and windows left open do not reach the next test.
class TestForm1About : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aboutBoxStartsInfoPc();
    void aboutBoxWithoutProgram();
    void numerals();
    void pageOpenedEachTime();
    void pageWithoutBrowser();

private:
    std::unique_ptr<Form1Rig> rig;
    // Points into the rig and is good only while the rig lives; init() sets it anew for each test.
    app::Nemtaro *n = nullptr;
};

void TestForm1About::init()
{
    rig = std::make_unique<Form1Rig>();
    // A failure here makes Qt Test skip the test function, so no test runs on a program that did
    // not start.
    QVERIFY(rig->started());
    n = &rig->n;
}

void TestForm1About::cleanup()
{
    rig.reset();
}

void TestForm1About::aboutBoxStartsInfoPc()
{
    // The script stands in for the system information program. It leaves a file named after
    // itself, info.sh.fatto, as proof that it ran.
    rig->install.write(QStringLiteral("strumenti/info.sh"), "#!/bin/sh\ntouch \"$0.fatto\"\n");
    // Without the execute permission the script could not be started as a program.
    QFile(rig->install.host(QStringLiteral("strumenti/info.sh")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The registry text names the program to start. Its format doubles each backslash and the C++
    // literal doubles them again, so four here make one in the path.
    rig->install.write(QStringLiteral("registro.reg"),
                       "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
                       "\"PATH\"=\"C:\\\\programmi\\\\Sabrel\\\\strumenti\\\\info.sh\"\r\n");

    n->form1().action(QStringLiteral("Info"))->trigger();
    accessories::frmAbout *about = n->frmAbout.ifLoaded();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("Informazioni Nemtaro"));
    QCOMPARE(about->Picture2->pixmap().size(), QSize(500, 400));
    QCOMPARE(about->Label1->text(), QStringLiteral("Versione programma 2.0.0"));
    QCOMPARE(about->CmdSysInfo->text(), QStringLiteral("&Info PC"));
    QCOMPARE(about->CmdSysInfo->geometry(), QRect(32, 360, 65, 25));

    QTest::mouseClick(about->CmdSysInfo, Qt::LeftButton);
    // The script runs as a separate process, so its file turns up some time after the click;
    // QTRY_VERIFY keeps checking until then.
    QTRY_VERIFY(rig->install.exists(QStringLiteral("strumenti/info.sh.fatto")));
    QVERIFY(rig->dialogs.boxes().isEmpty());
    QTest::mouseClick(about->Command1, Qt::LeftButton);
    QTRY_VERIFY(!n->frmAbout.ifLoaded());
}

void TestForm1About::aboutBoxWithoutProgram()
{
    // A registry without the MSINFO key: the button finds no program and shows a message instead.
    rig->install.write(QStringLiteral("registro.reg"), "REGEDIT4\r\n\r\n");
    n->form1().action(QStringLiteral("Info"))->trigger();
    rig->dialogs.answerOk();
    QTest::mouseClick(n->frmAbout.ifLoaded()->CmdSysInfo, Qt::LeftButton);
    QCOMPARE(rig->dialogs.texts(), QStringList{QStringLiteral("Le informazioni sul sistema non sono disponibili in questa fase")});
    // the About box stays, and comes up again from the menu while open
    QVERIFY(n->frmAbout.ifLoaded()->isVisible());
    accessories::frmAbout *first = n->frmAbout.ifLoaded();
    n->form1().action(QStringLiteral("Info"))->trigger();
    // The same window as before, not a second one.
    QCOMPARE(n->frmAbout.ifLoaded(), first);
}

void TestForm1About::numerals()
{
    n->form1().action(QStringLiteral("numeri"))->trigger();
    accessories::Form3 *form3 = n->form3.ifLoaded();
    QVERIFY(form3 && form3->isVisible());
    QCOMPARE(form3->windowTitle(), QStringLiteral("Numeri"));
    const QStringList values = {"1", "10", "100", "1.000", "10.000", "100.000", "1.000.000"};
    const QList<QPoint> places = {{24, 24}, {136, 24}, {240, 24}, {24, 136}, {136, 136}, {240, 136}, {376, 72}};
    for (int i = 0; i < 7; ++i) {
        // The names carry the index in brackets, from Command1(0) to Command1(6).
        QCOMPARE(form3->Command1[i]->objectName(), QStringLiteral("Command1(%1)").arg(i));
        QCOMPARE(form3->Command1[i]->geometry(), QRect(places[i], QSize(49, 49)));
        QVERIFY(!form3->Command1[i]->icon().isNull());
        QCOMPARE(form3->Command1[i]->accessibleName(), values[i]);
        QCOMPARE(form3->Label1[i]->text(), values[i]);
        QVERIFY(form3->Label1[i]->y() > form3->Command1[i]->geometry().bottom());
    }
    QCOMPARE(form3->Picture1->pixmap().size(), QSize(500, 200));
    // the picture box reaches past the window's edge: the examples keep to the part shown
    const QImage examples = form3->Picture1->pixmap().toImage();
    // The picture is 500 wide and 480 of it lie inside the window, so columns 480 to 499 must be
    // blank. The corner pixel at 0,0 serves as the background colour to compare with.
    const int shown = form3->width() - form3->Picture1->x();
    QCOMPARE(shown, 480);
    for (int x = shown; x < examples.width(); ++x)
        for (int y = 0; y < examples.height(); ++y)
            QVERIFY2(examples.pixel(x, y) == examples.pixel(0, 0), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    QTest::mouseClick(form3->Command1[3], Qt::LeftButton);
    QVERIFY(rig->dialogs.boxes().isEmpty());
}

void TestForm1About::pageOpenedEachTime()
{
    // Made before the first click so that it can note each page opened. Two menu choices and one
    // click on OLE1 give three.
    Browser browser;
    n->form1().action(QStringLiteral("connetti"))->trigger();
    n->form1().action(QStringLiteral("connetti"))->trigger();
    QTest::mouseClick(n->form1().OLE1, Qt::LeftButton);
    QCOMPARE(browser.pages.size(), 3);
    const QString page = browser.pages.first().toLocalFile();
    QVERIFY(page.endsWith(QStringLiteral("/Index.htm")));
    QFile html(page);
    QVERIFY(html.open(QIODevice::ReadOnly));
    QVERIFY(html.readAll().contains("https://www.zelmora.example/"));
    // A null image means the file is missing or cannot be decoded, so this checks that the picture
    // came along with the page.
    QVERIFY(!QImage(QFileInfo(page).path() + QStringLiteral("/index_file/image001.png")).isNull());
    QVERIFY(rig->dialogs.boxes().isEmpty());
}

void TestForm1About::pageWithoutBrowser()
{
    // Announced before the click that causes the warning. It is also a check: Qt Test fails the
    // test if no such warning comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openDocument")));
    rig->dialogs.answerOk();
    n->form1().action(QStringLiteral("connetti"))->trigger();
    QCOMPARE(rig->dialogs.boxes().size(), 1);
    QVERIFY(rig->dialogs.texts().first().startsWith(QStringLiteral("Attenzione: non è possibile aprire il browser.")));
}

// These tests show real windows, so they need the full application, not the GUI-less main.
QTEST_MAIN(TestForm1About)
#include "tst_form1_about.moc"
