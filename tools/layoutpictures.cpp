/*
 * Draws a fixed set of pictures from glyph outlines and saves them as PNG files.
 * writeLayoutPictures() loads the font, checks the numeral signs and makes the folder, then has
 * every picture drawn in memory before the first is saved. The drawing functions choose rectangles
 * and leave the fitting of signs to drawSigns(). The numerals array ties them together: a sign's
 * index is its power of ten, in the number drawing as in the file names.
 */
#include "layoutpictures.h"

#include "signdrawing.h"
#include "signrow.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <array>

namespace demo {
namespace {

// The numeral signs from 1 to 1,000,000: stroke Z1, hobble V20, coil of rope
// V1, lotus M12, finger D50, tadpole I8 and the god Heh C11.
constexpr std::array<char32_t, 7> numerals = {0x133E4, 0x13386, 0x13362, 0x131BC, 0x130AD, 0x13190, 0x13068};
// The ankh S34, the heart and windpipe F35 and the falcon G5.
constexpr char32_t ankh = 0x132F9;
constexpr char32_t nfr = 0x13124;
constexpr char32_t falcon = 0x13143;

// A numeral button is 735 twips wide: 49 pixels, less its edge.
constexpr int numeralSize = 44;

QPainterPath glyph(const SignDrawing &drawing, char32_t codepoint)
{
    // The size of 100 does not show in the pictures, because drawSigns() scales each outline to
    // its box.
    return drawing.outline(codepoint, 100);
}

QImage numeralPicture(const SignDrawing &drawing, char32_t codepoint)
{
    QImage picture(numeralSize, numeralSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A margin of 3 pixels leaves a square of 38. drawSigns() uses at most 85 percent of the
    // width, so a wide sign comes out 32.3 pixels across.
    drawSigns(painter, {glyph(drawing, codepoint)}, QRectF(3, 3, numeralSize - 6, numeralSize - 6), Qt::black);
    return picture;
}

// A number written in signs, as the scribes grouped them: the greatest
// value first, each sign repeated as often as its digit says, up to five
// in a row and the rest in a second row beneath.
void drawNumber(QPainter &painter, const SignDrawing &drawing, int number, const QRectF &cell, const QFont &font)
{
    QList<std::pair<QPainterPath, int>> groups;
    // The index and its power of ten go down together, so numerals[power] is the sign for value.
    // 1325 gives the groups 1, 3, 2 and 5; 20004 gives only 2 and 4, since a zero digit has no
    // sign. The millions are taken modulo ten too, so numbers up to 9,999,999 are drawn in full.
    for (int power = int(numerals.size()) - 1, value = 1000000; power >= 0; --power, value /= 10) {
        const int digit = (number / value) % 10;
        if (digit > 0)
            groups.append({glyph(drawing, numerals[power]), digit});
    }
    const QRectF signs(cell.left(), cell.top(), cell.width(), cell.height() * 0.7);
    const qreal groupWidth = signs.width() / groups.size();
    for (int g = 0; g < groups.size(); ++g) {
        const auto &[path, count] = groups[g];
        const int rows = count > 5 ? 2 : 1;
        // Division rounded up shares a count above five almost evenly: 6 gives rows of 3 and 3, 7
        // gives 4 and 3, 9 gives 5 and 4.
        const int perRow = (count + rows - 1) / rows;
        const qreal rowHeight = signs.height() / rows;
        for (int row = 0, left = count; row < rows; ++row) {
            const int here = std::min(perRow, left);
            left -= here;
            // Allowing 0.6 of the row height for each sign keeps a few signs close together in the
            // middle of their group. In 20004 each group has 110 pixels and the row is 61.6 high,
            // so two signs take 73.9 pixels, while four would want 147.8 and are held to 110.
            const qreal width = std::min(groupWidth, rowHeight * 0.6 * here);
            const QRectF box(signs.left() + groupWidth * g + (groupWidth - width) / 2, signs.top() + rowHeight * row,
                             width, rowHeight * 0.9);
            drawSigns(painter, QList<QPainterPath>(here, path), box);
        }
    }
    painter.setFont(font);
    painter.setPen(ink);
    // The signs end at 70 percent of the cell's height, so the written number starts just below
    // them at 72 percent.
    painter.drawText(QRectF(cell.left(), cell.top() + cell.height() * 0.72, cell.width(), cell.height() * 0.28),
                     Qt::AlignCenter, QLocale(QLocale::Italian).toString(number));
}

// Form3 is 7200 twips wide: of the examples picture it shows the first 480
// pixels, so the examples keep to them.
constexpr int examplesShown = 480;

QImage examplesPicture(const SignDrawing &drawing, const QString &fontPath)
{
    QImage picture = papyrusSheet(500, 200);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = latinFont(fontPath, 18);
    const int examples[] = {23, 1325, 20004, 1100000};
    const int half = examplesShown / 2;
    // i % 2 picks the column and i / 2 the row: 20004, at index 2, lands at x = 10, y = 104. The
    // right column ends at x = 470, within the 480 pixels shown, and the dividing lines run
    // through the gaps between cells.
    for (int i = 0; i < 4; ++i)
        drawNumber(painter, drawing, examples[i], QRectF(10 + half * (i % 2), 8 + 96 * (i / 2), half - 20, 88), font);
    painter.setPen(QPen(ink, 1));
    painter.drawLine(half, 12, half, 188);
    painter.drawLine(14, 100, examplesShown - 14, 100);
    return picture;
}

QImage aboutPicture(const SignDrawing &drawing, const QString &fontPath)
{
    QImage picture = papyrusSheet(500, 400);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // a cartouche holding the three signs of the title
    painter.setPen(QPen(ink, 3));
    painter.drawRoundedRect(QRectF(150, 30, 200, 110), 50, 50);
    // This bar is the tie at the end of the cartouche. It is longer than the straight part of the
    // rounded side, which runs only from y = 80 to 90, so it stands out from the curve.
    painter.drawLine(QPointF(350, 60), QPointF(350, 110));
    drawSigns(painter, {glyph(drawing, ankh), glyph(drawing, nfr), glyph(drawing, falcon)}, QRectF(175, 50, 150, 70));
    QFont title = latinFont(fontPath, 56);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(0, 150, 500, 80), Qt::AlignCenter, QStringLiteral("Nemtaro"));
    painter.setFont(latinFont(fontPath, 22));
    painter.drawText(QRectF(0, 230, 500, 40), Qt::AlignCenter, QStringLiteral("Dizionario geroglifico - italiano"));
    QList<QPainterPath> frieze;
    for (const char32_t sign : numerals)
        frieze.append(glyph(drawing, sign));
    // Seven signs share 420 pixels, 60 each; the alpha of 110 lets the papyrus show through.
    drawSigns(painter, frieze, QRectF(40, 285, 420, 50), QColor(ink.red(), ink.green(), ink.blue(), 110));
    return picture;
}

QImage chooserBackground(const SignDrawing &drawing)
{
    QImage picture = papyrusSheet(420, 300);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A low alpha and a place at the right keep the falcon a faint background figure.
    drawSigns(painter, {glyph(drawing, falcon)}, QRectF(250, 40, 170, 220), QColor(ink.red(), ink.green(), ink.blue(), 40));
    return picture;
}

} // namespace

QString writeLayoutPictures(const QString &folder, const QString &fontPath)
{
    const SignDrawing drawing(fontPath);
    if (!drawing.isValid())
        return QStringLiteral("cannot load the font %1").arg(fontPath);
    // A missing glyph has an empty outline, whose zero size would give drawSigns() an infinite
    // scale, so the numerals are checked before anything is drawn.
    for (const char32_t sign : numerals)
        if (!drawing.hasGlyph(sign))
            return QStringLiteral("the font has no glyph for U+%1").arg(QString::number(sign, 16).toUpper());
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(folder);
    QList<std::pair<QString, QImage>> pictures = {{QStringLiteral("about.png"), aboutPicture(drawing, fontPath)},
                                                  {QStringLiteral("esempi.png"), examplesPicture(drawing, fontPath)},
                                                  {QStringLiteral("sistema.png"), chooserBackground(drawing)}};
    for (int i = 0; i < int(numerals.size()); ++i)
        pictures.append({QStringLiteral("numero%1.png").arg(i), numeralPicture(drawing, numerals[i])});
    // The first failed save ends the run; pictures saved before it stay in the folder.
    for (const auto &[name, picture] : pictures) {
        const QString path = QDir(folder).filePath(name);
        if (!picture.save(path, "PNG"))
            return QStringLiteral("cannot write %1").arg(path);
    }
    return {};
}

} // namespace demo
