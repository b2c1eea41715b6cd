#pragma once
#include "accessories/windows/form9.h"
#include "ui/singlewindow.h"

namespace accessories {

class Printing;

// The one form9, made when the print command loads the settings and
// destroyed when they unload; each print command brings it up.
class PrintWindow
{
public:
    explicit PrintWindow(Printing &printing);
    ~PrintWindow();
    PrintWindow(const PrintWindow &) = delete;
    PrintWindow &operator=(const PrintWindow &) = delete;

    Form9 *form9() const { return m_form9.ifLoaded(); }

private:
    void sync();

    Printing &m_printing;
    ui::SingleWindow<Form9> m_form9;
    int m_shown = 0; // the print commands the window has followed
};

} // namespace accessories
