#pragma once
#include "shared/settings.h"

namespace shared {

// The display colour and the window colour of the settings files, as the
// windows show them; they are never part of the shared block. The start-up
// paints each colour on all its targets, the colour window only on some, so
// each target keeps its own.
struct Colours
{
    quint32 Shape1 = originalDisplayColour; // its back and fill colour
    quint32 Tavrel = originalDisplayColour;
    quint32 labels = originalDisplayColour; // Label1 and Label2
    quint32 Form1 = originalWindowColour;
    quint32 Frame1 = originalWindowColour;

    void setDisplay(quint32 coloredisplay) { Shape1 = Tavrel = labels = coloredisplay; }
    void setWindow(quint32 colorefinestra) { Form1 = Frame1 = colorefinestra; }

    bool operator==(const Colours &) const = default;
};

} // namespace shared
