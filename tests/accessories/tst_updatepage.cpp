// "Connetti a Zelmora": the page written out with its pictures at each use
// and handed to the browser.
#include "accessories/updatepage.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

QByteArray fileBytes(const QString &hostPath)
{
    QFile file(hostPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Rig
{
    Rig()
    {
        install.write(QStringLiteral("internet/index_file/image001.png"), "logo");
        install.write(QStringLiteral("internet/index_file/image002.jpg"), "banner");
        page.open = [this](const QString &path) {
            opened.append(path);
            return browser;
        };
    }
    TestInstall install;
    ScriptedDialogs dialogs;
    accessories::UpdatePage page{dialogs};
    QStringList opened;
    bool browser = true;
};

} // namespace

class TestUpdatePage : public QObject
{
    Q_OBJECT

private slots:
    void writtenAndOpenedEachTime();
    void missingPicture();
    void noBrowser();
};

void TestUpdatePage::writtenAndOpenedEachTime()
{
    Rig rig;
    rig.page.connetti_Click();
    QCOMPARE(rig.opened, QStringList{rig.page.pagePath()});
    const QString folder = QFileInfo(rig.page.pagePath()).path();
    QCOMPARE(QFileInfo(rig.page.pagePath()).fileName(), QStringLiteral("Index.htm"));
    const QByteArray html = fileBytes(rig.page.pagePath());
    QVERIFY(html.startsWith("<html>\r\n"));
    QVERIFY(html.contains("<a href=\"https://www.zelmora.example/\">https://www.zelmora.example/</a>"));
    QVERIFY(html.contains("<img src=\"index_file/image001.png\""));
    QVERIFY(html.contains("<img src=\"index_file/image002.jpg\""));
    QCOMPARE(fileBytes(folder + QStringLiteral("/index_file/image001.png")), QByteArray("logo"));
    QCOMPARE(fileBytes(folder + QStringLiteral("/index_file/image002.jpg")), QByteArray("banner"));

    // a page thrown away meanwhile is written again and opened again
    QVERIFY(QFile::remove(rig.page.pagePath()));
    rig.install.write(QStringLiteral("internet/index_file/image001.png"), "logo nuovo");
    rig.page.connetti_Click();
    QCOMPARE(rig.opened.size(), 2);
    QCOMPARE(fileBytes(rig.opened.last()), html);
    QCOMPARE(fileBytes(folder + QStringLiteral("/index_file/image001.png")), QByteArray("logo nuovo"));
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

void TestUpdatePage::missingPicture()
{
    Rig rig;
    QVERIFY(QFile::remove(rig.install.host(QStringLiteral("internet/index_file/image002.jpg"))));
    rig.page.connetti_Click();
    QCOMPARE(rig.opened.size(), 1);
    QVERIFY(!fileBytes(rig.page.pagePath()).isEmpty());
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

void TestUpdatePage::noBrowser()
{
    Rig rig;
    rig.browser = false;
    rig.dialogs.answerOk();
    rig.page.connetti_Click();
    QCOMPARE(rig.dialogs.boxes().size(), 1);
    const auto box = rig.dialogs.boxes().first();
    QVERIFY(box.text.startsWith(QStringLiteral("Attenzione: non è possibile aprire il browser.\r\r")));
    QVERIFY(box.text.contains(rig.page.pagePath()));
    QCOMPARE(box.title, QStringLiteral("Internet"));
}

QTEST_GUILESS_MAIN(TestUpdatePage)
#include "tst_updatepage.moc"
