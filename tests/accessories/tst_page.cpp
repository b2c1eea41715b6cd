// The printed page: painted onto an image and once into a real PDF file.
#include "accessories/pagepainting.h"
#include "accessories/pageoutput.h"
#include "accessories/printpage.h"
#include "fakeprinters.h"
#include "scripteddialogs.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using accessories::Form7;

namespace {

// Each sign a colour of its own, so the image shows which cell is where.
QColor colourOf(int i)
{
    return QColor::fromHsv(i * 30, 255, 200);
}

// A page of `count` signs, pictures of 40 by 40 pixels (600 twips in a cell of 750).
Form7 pageOf(int count, int rowTop, bool text, const QString &caption = QStringLiteral("SOLE\n\nra\n\nil dio"))
{
    Form7 page;
    for (int i = 0; i < count; ++i) {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(colourOf(i));
        page.pic[i].picture = picture;
        page.pic[i].code = QStringLiteral("a%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    page.rowTop = rowTop;
    page.textTop = rowTop + 600;
    page.textVisible = text;
    page.caption = caption;
    return page;
}

// The page of 20 by 25 cm at `pxPerCm`, on white.
QImage render(const Form7 &page, double pxPerCm)
{
    QImage image(int(20 * pxPerCm), int(25 * pxPerCm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    accessories::paintPage(painter, QRectF(image.rect()), page);
    return image;
}

// Where things are on the page, in cm: the settings window's page runs from
// 240 to 6015 twips down for 25 cm; the cells are 750 twips (1.3229 cm) side by side from 750.
constexpr double cellCm = 750 * 2.54 / 1440;
double topCm(int scrollValue)
{
    return (scrollValue - 240) * 25.0 / 5775;
}
QPointF cellCentreCm(int i, int rowTop)
{
    return {cellCm * (i + 1.5), topCm(rowTop) + cellCm / 2};
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

// Pixels darker than mid-grey inside the rectangle (cm).
int darkPixels(const QImage &image, const QRectF &cm, double pxPerCm)
{
    const QRect r = QRectF(cm.topLeft() * pxPerCm, cm.size() * pxPerCm).toRect() & image.rect();
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// Checks each cell's middle for its sign's colour (white where empty) and
// the rest of the page for text below the row or none.
void checkPage(const QImage &image, double pxPerCm, QPointF originCm, int count, int rowTop, bool text)
{
    for (int i = 0; i < 12; ++i) {
        const QPointF at = (originCm + cellCentreCm(i, rowTop)) * pxPerCm;
        const QColor seen = image.pixelColor(at.toPoint());
        QVERIFY2(near(seen, i < count ? colourOf(i) : QColor(Qt::white)),
                 qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(seen.name())));
    }
    // nothing above the row
    const double top = topCm(rowTop);
    QCOMPARE(darkPixels(image, QRectF(originCm.x(), originCm.y(), 20, std::max(0.0, top - 0.1)), pxPerCm), 0);
    // the text starts 600 twips of the settings window below the row's top
    const double textTop = topCm(rowTop + 600);
    const QRectF textArea(originCm.x() + 0.5, originCm.y() + textTop, 17, 3);
    if (text)
        QVERIFY(darkPixels(image, textArea, pxPerCm) > 50);
    else
        QCOMPARE(darkPixels(image, textArea, pxPerCm), 0);
    // between the row and the text there is nothing
    QCOMPARE(darkPixels(image, QRectF(originCm.x(), originCm.y() + top + cellCm + 0.05, 20, textTop - top - cellCm - 0.1), pxPerCm), 0);
}

} // namespace

class TestPage : public QObject
{
    Q_OBJECT

private slots:
    void paintedOnAnImage_data();
    void paintedOnAnImage();
    void rowFollowsTheScrollValueOverTheWholeRange();
    void longTextStaysOnThePage();
    void printerTakesThePage();
    void printerFailureIsTold();
    void withoutPrinterAPdfIsWritten();
    void cancelledFileDialogPrintsNothing();
    void unwritablePdfIsTold();
};

void TestPage::paintedOnAnImage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rowTop");
    QTest::addColumn<bool>("text");
    QTest::newRow("12 signs and the text at the start") << 12 << 840 << true;
    QTest::newRow("5 signs, signs only") << 5 << 840 << false;
    QTest::newRow("3 signs and the text further down") << 3 << 3000 << true;
    QTest::newRow("at the text mode's lowest") << 12 << 4483 << true;
    QTest::newRow("signs only at the bottom") << 7 << 5698 << false;
    QTest::newRow("at the top") << 1 << 249 << true;
}

void TestPage::paintedOnAnImage()
{
    QFETCH(int, count);
    QFETCH(int, rowTop);
    QFETCH(bool, text);
    const double pxPerCm = 40;
    checkPage(render(pageOf(count, rowTop, text), pxPerCm), pxPerCm, QPointF(), count, rowTop, text);
}

void TestPage::rowFollowsTheScrollValueOverTheWholeRange()
{
    // the last cell of a row at the bottom still lies whole on the page
    const double pxPerCm = 20;
    const QImage image = render(pageOf(12, 5698, false), pxPerCm);
    QVERIFY(topCm(5698) + cellCm < 25);
    const QPointF corner = QPointF(cellCm * 12 + cellCm * 0.9, topCm(5698) + cellCm * 0.95) * pxPerCm;
    QVERIFY(image.rect().contains(corner.toPoint()));
    QVERIFY(near(image.pixelColor(QPointF(cellCentreCm(11, 5698) * pxPerCm).toPoint()), colourOf(11)));
}

void TestPage::longTextStaysOnThePage()
{
    // a long note wraps inside the page and nothing is drawn past its edges
    QString note;
    for (int i = 0; i < 400; ++i)
        note += QStringLiteral("parola ");
    const double pxPerCm = 20;
    Form7 page = pageOf(2, 4483, true, QStringLiteral("SOLE\n\nra\n\n") + note);
    QImage image(int(22 * pxPerCm), int(27 * pxPerCm), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        accessories::paintPage(painter, QRectF(pxPerCm, pxPerCm, 20 * pxPerCm, 25 * pxPerCm), page);
    }
    QVERIFY(darkPixels(image, QRectF(1.5, 24, 15, 1), pxPerCm) > 0);
    QCOMPARE(darkPixels(image, QRectF(0, 26.05, 22, 0.95), pxPerCm), 0);
    QCOMPARE(darkPixels(image, QRectF(21.05, 0, 0.95, 27), pxPerCm), 0);
}

void TestPage::printerTakesThePage()
{
    FakePrinters printers;
    ScriptedDialogs dialogs;
    accessories::printOut(pageOf(3, 900, true), printers, dialogs);
    QCOMPARE(printers.printed.size(), 1);
    QCOMPARE(printers.printed.first().rowTop, 900);
    QVERIFY(dialogs.boxes().isEmpty());
}

void TestPage::printerFailureIsTold()
{
    FakePrinters printers;
    printers.works = false;
    ScriptedDialogs dialogs;
    dialogs.answerOk();
    accessories::printOut(pageOf(3, 900, true), printers, dialogs);
    QCOMPARE(dialogs.boxes().size(), 1);
    QCOMPARE(dialogs.boxes().first().text,
             QStringLiteral("Stampa non riuscita: la stampante predefinita non ha accettato la pagina."));
    QCOMPARE(dialogs.boxes().first().icon, platform::Icon::Critical);
    QCOMPARE(dialogs.boxes().first().title, QStringLiteral("Attenzione"));
}

void TestPage::withoutPrinterAPdfIsWritten()
{
    QTemporaryDir dir;
    FakePrinters printers;
    printers.present = false;
    ScriptedDialogs dialogs;
    // a name without the suffix gets it
    dialogs.answerFile(dir.filePath(QStringLiteral("pagina")));
    const int rowTop = 2000;
    accessories::printOut(pageOf(5, rowTop, true), printers, dialogs);
    QCOMPARE(dialogs.boxes().size(), 1);
    QCOMPARE(dialogs.boxes().first().kind, ScriptedDialogs::Kind::SaveFile);
    QVERIFY(printers.printed.isEmpty());

    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    file.close();

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is missing: the PDF is not drawn");
    const double dpi = 100;
    QProcess convert;
    convert.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                             pdf, dir.filePath(QStringLiteral("pagina"))});
    QVERIFY(convert.waitForFinished(60000));
    QCOMPARE(convert.exitCode(), 0);
    const QImage image(dir.filePath(QStringLiteral("pagina.png")));
    QVERIFY(!image.isNull());
    // one A4 sheet; the page stands inside its margins of 5 mm left and 10 mm top
    const double pxPerCm = dpi / 2.54;
    QVERIFY(std::abs(image.width() - 21.0 * pxPerCm) < 3);
    QVERIFY(std::abs(image.height() - 29.7 * pxPerCm) < 3);
    checkPage(image, pxPerCm, QPointF(0.5, 1.0), 5, rowTop, true);
}

void TestPage::cancelledFileDialogPrintsNothing()
{
    FakePrinters printers;
    printers.present = false;
    ScriptedDialogs dialogs;
    dialogs.answerFile(std::nullopt);
    accessories::printOut(pageOf(5, 840, true), printers, dialogs);
    QCOMPARE(dialogs.boxes().size(), 1);
    QVERIFY(printers.printed.isEmpty());
}

void TestPage::unwritablePdfIsTold()
{
    QTemporaryDir dir;
    FakePrinters printers;
    printers.present = false;
    ScriptedDialogs dialogs;
    const QString path = dir.filePath(QStringLiteral("manca/pagina.pdf"));
    dialogs.answerFile(path);
    dialogs.answerOk();
    accessories::printOut(pageOf(5, 840, true), printers, dialogs);
    QCOMPARE(dialogs.boxes().size(), 2);
    QCOMPARE(dialogs.boxes().last().text, QStringLiteral("Stampa non riuscita: impossibile scrivere il file %1.").arg(path));
    QCOMPARE(dialogs.boxes().last().icon, platform::Icon::Critical);
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
