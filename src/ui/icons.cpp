/*
 * Paints the button pictures at run time. paintedIcon prepares a transparent square pixmap and a
 * painter, draw makes the strokes of one glyph on it, and arrow and cross supply the shapes that
 * several glyphs share.
 */
#include "ui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace ui {
namespace {

// The coordinates below are written for this size; changing it alone crops or shifts the pictures
// instead of scaling them.
constexpr int side = 32;

// Uses the painter's current pen and brush, so the brush must still be filled when it is called. A
// right arrow with its tip at 23 has its back at 11, and both kinds are centred on height 16.
void arrow(QPainter &p, bool right, qreal x)
{
    // a filled triangle pointing left or right, its tip at x
    const qreal back = right ? x - 12 : x + 12;
    p.drawPolygon(QPolygonF({QPointF(x, 16), QPointF(back, 6), QPointF(back, 26)}));
}

void cross(QPainter &p, const QRectF &r)
{
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void draw(QPainter &p, Glyph glyph)
{
    const QColor ink(40, 40, 40);
    const QColor red(190, 30, 30);
    // Every glyph starts from this pen and brush; the arrow cases change neither.
    p.setPen(QPen(ink, 2));
    p.setBrush(ink);
    switch (glyph) {
    case Glyph::DeleteSelected:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(6, 6, 20, 20));
        // The pen changes only after the box is drawn, so the box stays dark and the cross is red.
        p.setPen(QPen(red, 3));
        cross(p, QRectF(10, 10, 12, 12));
        break;
    case Glyph::DeleteAll:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 9, 12, 14));
        p.drawRect(QRectF(17, 9, 12, 14));
        p.setPen(QPen(red, 3));
        // One cross spans both boxes, from 4 to 28 across.
        cross(p, QRectF(4, 5, 24, 22));
        break;
    case Glyph::AddToDictionary:
        p.setBrush(QColor(230, 220, 190));
        p.drawRect(QRectF(5, 4, 18, 24));
        p.drawLine(QPointF(9, 4), QPointF(9, 28));
        p.setPen(QPen(QColor(20, 120, 40), 3));
        p.drawLine(QPointF(22, 14), QPointF(22, 28));
        p.drawLine(QPointF(15, 21), QPointF(29, 21));
        break;
    case Glyph::Search:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 3));
        p.drawEllipse(QRectF(5, 5, 15, 15));
        p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(27, 27));
        break;
    case Glyph::Left:
        arrow(p, false, 9);
        break;
    case Glyph::Right:
        arrow(p, true, 23);
        break;
    case Glyph::ToStart:
        p.drawLine(QPointF(7, 6), QPointF(7, 26));
        // The heads overlap: the first reaches from 10 to 22, the second from 18 to 30.
        arrow(p, false, 10);
        arrow(p, false, 18);
        break;
    case Glyph::ToEnd:
        p.drawLine(QPointF(25, 6), QPointF(25, 26));
        arrow(p, true, 22);
        arrow(p, true, 14);
        break;
    case Glyph::Cards:
        p.setBrush(QColor(250, 245, 225));
        // Each card lies 4 pixels further right and 3 higher, and its opaque fill covers part of
        // the one before, so the last drawn is in front.
        p.drawRect(QRectF(4, 10, 16, 18));
        p.drawRect(QRectF(8, 7, 16, 18));
        p.drawRect(QRectF(12, 4, 16, 18));
        break;
    case Glyph::Page: {
        p.setBrush(Qt::white);
        QPainterPath sheet;
        sheet.moveTo(7, 3);
        sheet.lineTo(20, 3);
        sheet.lineTo(26, 9);
        sheet.lineTo(26, 29);
        sheet.lineTo(7, 29);
        sheet.closeSubpath();
        p.drawPath(sheet);
        p.setPen(QPen(QColor(30, 80, 170), 2));
        for (int y = 13; y <= 25; y += 4)
            p.drawLine(QPointF(10, y), QPointF(23, y));
        break;
    }
    }
}

} // namespace

QIcon paintedIcon(Glyph glyph)
{
    QPixmap pixmap(side, side);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, glyph);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace ui
