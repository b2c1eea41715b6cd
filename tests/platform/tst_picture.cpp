/*
 * Checks platform::loadPicture by writing bytes into a temporary install and loading them back
 * through a Windows-style path. Each test makes its own TestInstall, which has to stay alive while
 * pictures are loaded from it. A load that works is judged by size or by comparison with Qt's own
 * decoding, one that fails by a null image. The _data methods supply the encoded bytes for the
 * test of the same name.
 */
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
    void givenAgainAsDecoded_data();
    void givenAgainAsDecoded();
    void missingOrBroken_data();
    void missingOrBroken();
    void namedPipeNotWaitedOn();
};

namespace {

// The format is given by name, so the result is PNG whatever file name it is stored under. Callers
// use the side to tell pictures apart.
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
    // The file holds PNG bytes under a .gif name, and the path asks for A01 where a01 was written.
    // The load passes when the decoder goes by content and the name matches regardless of case.
    const QImage image = platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\A01.gif"));
    QCOMPARE(image.size(), QSize(6, 6));
}

void TestPicture::changedFileIsSeen()
{
    TestInstall install;
    const QString path = QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a02.gif");
    install.write(QStringLiteral("GR/a02.gif"), png(6, Qt::red));
    QCOMPARE(platform::loadPicture(path).size(), QSize(6, 6));
    // The same name now holds a 9 by 9 picture. An answer remembered from the first load would
    // still be 6 by 6, and after the removal below it would not be null.
    install.write(QStringLiteral("GR/a02.gif"), png(9, Qt::blue));
    QCOMPARE(platform::loadPicture(path).size(), QSize(9, 9));
    QFile::remove(install.host(QStringLiteral("GR/a02.gif")));
    QVERIFY(platform::loadPicture(path).isNull());
}

void TestPicture::givenAgainAsDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const auto encoded = [](const QImage &image, const char *format) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return out;
    };
    QImage few(40, 40, QImage::Format_RGB32);
    few.fill(Qt::white);
    for (int i = 0; i < 40; ++i)
        few.setPixel(i, i, qRgb(0, 0, 0));
    // Red and green grow with x and y, so the 1600 pixels have 1600 different colours, more than a
    // 256-entry palette can hold.
    QImage many(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            many.setPixel(x, y, qRgb(x * 6, y * 6, (x * y) % 256));
    // One opaque and one half-transparent pixel on a clear ground: a form that kept one bit of
    // transparency would lose the alpha of 128.
    QImage clear(20, 20, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixel(3, 3, qRgba(200, 0, 0, 255));
    clear.setPixel(4, 4, qRgba(0, 200, 0, 128));
    QTest::newRow("few colours") << encoded(few, "PNG");
    QTest::newRow("many colours") << encoded(many, "PNG");
    QTest::newRow("transparent") << encoded(clear, "PNG");
    QTest::newRow("BMP") << encoded(few, "BMP");
}

void TestPicture::givenAgainAsDecoded()
{
    // kept in a smaller form, a picture still comes back as it was decoded
    QFETCH(QByteArray, bytes);
    TestInstall install;
    install.write(QStringLiteral("GR/a06.gif"), bytes);
    // The reference is Qt's decoding of the same bytes, not the image that was encoded, because
    // the decoder chooses the pixel format.
    const QImage decoded = QImage::fromData(bytes);
    const QString path = QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a06.gif");
    // The second round loads an unchanged file, so a picture kept from the first round has to
    // match too.
    for (int time = 0; time < 2; ++time) {
        const QImage image = platform::loadPicture(path);
        QCOMPARE(image.format(), decoded.format());
        QCOMPARE(image, decoded);
    }
}

void TestPicture::missingOrBroken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text") << QByteArray("non sono un'immagine");
    // A PNG signature takes 8 bytes and the header chunk 25, so 30 bytes end inside that first
    // chunk.
    QTest::newRow("cut short") << png(6, Qt::red).left(30);
}

void TestPicture::missingOrBroken()
{
    QFETCH(QByteArray, bytes);
    TestInstall install;
    install.write(QStringLiteral("GR/a03.gif"), bytes);
    QVERIFY(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a03.gif")).isNull());
    // Nothing was written as a04, and GR in the next check is a folder. Both have to give a null
    // image, as the broken file does.
    QVERIFY(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a04.gif")).isNull());
    QVERIFY(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR")).isNull());
}

void TestPicture::namedPipeNotWaitedOn()
{
    TestInstall install;
    install.write(QStringLiteral("GR/a01.gif"), png(6, Qt::red));
    NamedPipe pipe(install.host(QStringLiteral("GR/a05.gif")));
    QVERIFY(pipe.isValid());
    // A plain blocking open of a pipe for reading waits for a writer. The load has to give up
    // instead, and a01 must still load afterwards.
    QVERIFY(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a05.gif")).isNull());
    QVERIFY(!pipe.readerBlocked());
    QCOMPARE(platform::loadPicture(QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a01.gif")).size(), QSize(6, 6));
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
