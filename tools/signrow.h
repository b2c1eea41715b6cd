#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace demo {

// The colours of the pictures drawn beside the sign pictures.
inline const QColor papyrus(238, 224, 186);
inline const QColor ink(40, 30, 20);

// A picture of that size in the papyrus colour, ready to draw on.
QImage papyrusSheet(int width, int height);

// Draws the outlines in one row, each scaled into a box of the row's height
// and centred in an equal share of its width.
void drawSigns(QPainter &painter, const QList<QPainterPath> &outlines, const QRectF &row, const QColor &colour = ink);

// The Latin letters of the pictures come from the Noto Sans beside the hieroglyph font.
QFont latinFont(const QString &fontPath, int pixelSize);

} // namespace demo
