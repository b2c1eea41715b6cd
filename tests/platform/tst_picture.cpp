#include "platform/picture.h"
#include "namedpipe.h"
#include "testinstall.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void loadsByContent();
    void changedFileIsSeen();
    void missingOrBroken_data();
    void missingOrBroken();
    void namedPipeNotWaitedOn();
};

namespace {

QByteArray png(int side, Qt::GlobalColor colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

} // namespace

void TestPicture::loadsByContent()
{
    TestInstall install;
    install.write(QStringLiteral("GR/a01.gif"), png(6, Qt::red));
    const QImage image = platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\A01.gif"));
    QCOMPARE(image.size(), QSize(6, 6));
}

void TestPicture::changedFileIsSeen()
{
    TestInstall install;
    const QString path = QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a02.gif");
    install.write(QStringLiteral("GR/a02.gif"), png(6, Qt::red));
    QCOMPARE(platform::loadPicture(path).size(), QSize(6, 6));
    install.write(QStringLiteral("GR/a02.gif"), png(9, Qt::blue));
    QCOMPARE(platform::loadPicture(path).size(), QSize(9, 9));
    QFile::remove(install.host(QStringLiteral("GR/a02.gif")));
    QVERIFY(platform::loadPicture(path).isNull());
}

void TestPicture::missingOrBroken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text") << QByteArray("non sono un'immagine");
    QTest::newRow("cut short") << png(6, Qt::red).left(30);
}

void TestPicture::missingOrBroken()
{
    QFETCH(QByteArray, bytes);
    TestInstall install;
    install.write(QStringLiteral("GR/a03.gif"), bytes);
    QVERIFY(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a03.gif")).isNull());
    QVERIFY(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a04.gif")).isNull());
    QVERIFY(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR")).isNull());
}

void TestPicture::namedPipeNotWaitedOn()
{
    TestInstall install;
    install.write(QStringLiteral("GR/a01.gif"), png(6, Qt::red));
    NamedPipe pipe(install.host(QStringLiteral("GR/a05.gif")));
    QVERIFY(pipe.isValid());
    QVERIFY(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a05.gif")).isNull());
    QVERIFY(!pipe.readerBlocked());
    QCOMPARE(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a01.gif")).size(), QSize(6, 6));
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
