#pragma once
#include "shared/settings.h"

#include <QColor>

namespace app {

// The two colours of the settings files as they stand on the windows; they are
// never part of the shared block.
struct Look
{
    quint32 displayColour = shared::originalDisplayColour; // Shape1, Label1, Label2, Tavrel
    quint32 windowColour = shared::originalWindowColour;   // Form1, Frame1, Form6
};

// A COLORREF holds red in the low byte and blue in the high one.
inline QColor colourOf(quint32 colourref)
{
    return QColor(int(colourref & 0xFF), int((colourref >> 8) & 0xFF), int((colourref >> 16) & 0xFF));
}

} // namespace app
