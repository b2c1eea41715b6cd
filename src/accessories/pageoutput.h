#pragma once

namespace platform {
class Dialogs;
}

namespace accessories {

struct Form7;

// The machine's printers as the print needs them; the windows give the real
// ones, tests their own.
class Printers
{
public:
    virtual ~Printers() = default;
    virtual bool hasDefaultPrinter() = 0;
    // Prints the page on the default printer; false when the printer failed.
    virtual bool printOnDefault(const Form7 &page) = 0;
};

// Sends the page to the default printer or, on a machine without one, to a
// PDF file asked through the dialogs (a cancelled dialog prints nothing). A
// failure is told in a message.
void printOut(const Form7 &page, Printers &printers, platform::Dialogs &dialogs);

} // namespace accessories
