/*
 * Gives the colour window access to Form1's colours by target, while the values stay in the
 * shared::Colours handed in; a write stores the colour first and calls changed afterwards, so the
 * redraw already finds the new one.
 */
#pragma once
#include "accessories/coloursettings.h"
#include "shared/colours.h"

#include <functional>

namespace app {

// Form1's colours as the colour window reaches them.
class Form1Colours : public accessories::MainColours
{
public:
    explicit Form1Colours(shared::Colours &colours) : m_colours(colours) {}

    // Form1 is redrawn after each new colour.
    std::function<void()> changed;

    void paint(accessories::ColourTarget target, quint32 colour) override
    {
        field(m_colours, target) = colour;
        if (changed)
            changed();
    }
    quint32 inForce(accessories::ColourTarget target) const override { return field(m_colours, target); }

private:
    static quint32 &field(shared::Colours &colours, accessories::ColourTarget target)
    {
        switch (target) {
        case accessories::ColourTarget::Shape1: return colours.Shape1;
        case accessories::ColourTarget::Tavrel: return colours.Tavrel;
        case accessories::ColourTarget::Form1: return colours.Form1;
        case accessories::ColourTarget::Frame1: break;
        }
        // Frame1 gets here by its break, and so would a value outside the four cases.
        return colours.Frame1;
    }

    // Held by reference, so the Colours object must outlive this one.
    shared::Colours &m_colours;
};

} // namespace app
