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
        field(target) = colour;
        if (changed)
            changed();
    }
    quint32 inForce(accessories::ColourTarget target) const override
    {
        return const_cast<Form1Colours *>(this)->field(target);
    }

private:
    quint32 &field(accessories::ColourTarget target)
    {
        switch (target) {
        case accessories::ColourTarget::Shape1: return m_colours.Shape1;
        case accessories::ColourTarget::Tavrel: return m_colours.Tavrel;
        case accessories::ColourTarget::Form1: return m_colours.Form1;
        case accessories::ColourTarget::Frame1: break;
        }
        return m_colours.Frame1;
    }

    shared::Colours &m_colours;
};

} // namespace app
