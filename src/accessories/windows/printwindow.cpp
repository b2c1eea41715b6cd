/*
 * Keeps form9 in step with the printing state: each change notice runs sync, which drops the
 * window or refreshes it.
 */
#include "accessories/windows/printwindow.h"

#include "accessories/printing.h"

namespace accessories {

PrintWindow::PrintWindow(Printing &printing)
    : m_printing(printing)
    , m_form9([&printing] { return new Form9(printing); })
{
    m_printing.setChanged([this] { sync(); });
}

PrintWindow::~PrintWindow()
{
    // The handler captures this, so it is taken back before the object goes.
    m_printing.setChanged({});
}

void PrintWindow::sync()
{
    if (!m_printing.loaded())
        return m_form9.unload();
    m_form9.get().refresh();
    // The counts differ once per new print command, so other changes refresh the window without
    // raising it.
    if (m_shown != m_printing.timesShown()) {
        m_shown = m_printing.timesShown();
        m_form9.show();
    }
}

} // namespace accessories
