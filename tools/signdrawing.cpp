/*
 * Turns a font character into a small cell picture: outline() fetches the glyph's path,
 * signPicture() centres and paints it, and toGreys() reduces the result to palette indexes.
 * Painting is done in RGB because QPainter cannot draw on an indexed image. A character the font
 * lacks gives an empty path and so a blank white cell, not an error; hasGlyph() is the way to find
 * out beforehand.
 */
#include "signdrawing.h"

#include <QPainter>
#include <QString>

#include <algorithm>

namespace demo {
namespace {

// The font's em at this size makes a full-height sign about 46 pixels tall,
// so signs keep their sizes relative to one another, as in a sign list.
constexpr qreal glyphPixelSize = 46;
constexpr qreal margin = 4;
constexpr qreal strokeWeight = 0.6;
constexpr int greyLevels = 16;

QImage whitePicture()
{
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

QImage toGreys(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage greys(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < greyLevels; ++i)
        palette.append(qRgb(i * 17, i * 17, i * 17));
    greys.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = greys.scanLine(y);
        // Adding 8 rounds to the nearest of the 16 levels, which lie 17 apart: grey 8 becomes 0, 9
        // becomes 1 and 255 becomes 15, whose palette entry is 255 again.
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = static_cast<uchar>((qGray(in[x]) + 8) / 17);
    }
    return greys;
}

SignDrawing::SignDrawing(const QString &fontPath)
    : m_font(fontPath, glyphPixelSize, QFont::PreferNoHinting)
{
}

bool SignDrawing::hasGlyph(char32_t codepoint) const
{
    // A font may support a character and still draw nothing for it, as with a space, so the
    // outline is tested too.
    return m_font.supportsCharacter(codepoint) && !outline(codepoint, glyphPixelSize).isEmpty();
}

QPainterPath SignDrawing::outline(char32_t codepoint, qreal pixelSize) const
{
    // The size is set on a copy, so m_font keeps its own and the method can be const.
    QRawFont font = m_font;
    font.setPixelSize(pixelSize);
    const auto glyphs = font.glyphIndexesForString(QString::fromUcs4(&codepoint, 1));
    // Index 0 is the glyph a font shows for characters it does not have, so it counts as no
    // outline.
    if (glyphs.size() != 1 || glyphs.first() == 0)
        return {};
    return font.pathForGlyph(glyphs.first());
}

QImage SignDrawing::signPicture(char32_t codepoint) const
{
    const QPainterPath path = outline(codepoint, glyphPixelSize);
    const QRectF box = path.boundingRect();
    // only a sign too big for the cell is made smaller
    const qreal scale = std::min({1.0, (pictureWidth - 2 * margin) / box.width(),
                                  (pictureHeight - 2 * margin) / box.height()});
    QImage picture = whitePicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The path meets these steps in reverse: its centre goes to the origin, it is scaled, then
    // moved to the middle of the cell. The scale also acts on the pen, hence the division below:
    // at scale 0.5 a pen of 1.2 comes out 0.6 pixels wide.
    painter.translate(pictureWidth / 2.0, pictureHeight / 2.0);
    painter.scale(scale, scale);
    painter.translate(-box.center());
    painter.fillPath(path, Qt::black);
    // the font draws its signs in thin lines; a little weight keeps them black at this size
    painter.strokePath(path, QPen(Qt::black, strokeWeight / scale));
    painter.end();
    return toGreys(picture);
}

QImage SignDrawing::missingSignPicture()
{
    constexpr int side = 40;
    const QRect square((pictureWidth - side) / 2, (pictureHeight - side) / 2, side, side);
    QImage picture = whitePicture();
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setClipRect(square);
    // The slanted lines start up to 40 pixels left of the square so that the hatching also fills
    // its upper left corner; the clip cuts off what lies outside.
    for (int offset = -side; offset < side; offset += 6)
        painter.drawLine(square.left() + offset, square.bottom(), square.left() + offset + side, square.top());
    painter.setClipping(false);
    // With a pen of one pixel drawRect() covers one pixel more than the width and height given,
    // hence the -1. The second rectangle lies just inside, making the border two pixels thick.
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    painter.drawRect(square.adjusted(1, 1, -2, -2));
    painter.end();
    return toGreys(picture);
}

} // namespace demo
