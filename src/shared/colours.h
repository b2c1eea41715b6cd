#pragma once
#include "shared/settings.h"

namespace shared {

// The display colour and the window colour of the settings files, as the
// windows show them; they are never part of the shared block.
struct Colours
{
    quint32 coloredisplay = originalDisplayColour; // Shape1, Label1, Label2, Tavrel
    quint32 colorefinestra = originalWindowColour; // Form1, Frame1, Form6

    bool operator==(const Colours &) const = default;
};

} // namespace shared
