#pragma once
#include <QColor>
#include <QtGlobal>

namespace ui {

// The settings hold colours as Windows COLORREF values: red in the low byte,
// green in the middle one, blue in the high one.
inline QColor colourOf(quint32 colourref)
{
    return QColor(int(colourref & 0xFF), int((colourref >> 8) & 0xFF), int((colourref >> 16) & 0xFF));
}

inline quint32 colourref(const QColor &colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

} // namespace ui
