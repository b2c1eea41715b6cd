#include "signline/signline.h"

#include "platform/beep.h"
#include "shared/modulo1.h"
#include "shared/searchmenu.h"
#include "signline/display.h"
#include "signline/undosnapshot.h"

namespace signline {

void SignLine::leaveMissingSignMode()
{
    if (m.modoricerca != shared::geroglificomancante)
        return;
    m.modoricerca = shared::terminepresente;
    m_menu.checkOnlyMode(shared::terminepresente);
    m_menu.mancanteEnabled = false;
}

// The selection is left as it is, by the clear and by the undo.
void SignLine::Command10_Click()
{
    if (m.schedeaperte && m_showCards)
        m_showCards();
    m_display.clearAll();
    m_display.clearBorders();
    m_display.setBorder(0, true);
    m.offsetdisplay = 0;
    m.posinserimento = 0;
    m.cursore = 0;
    leaveMissingSignMode();
    m.lineadisplay.clear();
}

void SignLine::undo_Click()
{
    // Read first: a missing or broken snapshot, or one older than the last
    // insertion, must not cost the line on screen.
    const auto snapshot = m_snapshotStale ? std::nullopt : readUndoSnapshot();
    if (!snapshot) {
        platform::beep();
        return;
    }
    m_display.clearAll();
    m_display.clearBorders();
    m_display.setBorder(0, true);
    leaveMissingSignMode();
    m.lineadisplay = snapshot->lineadisplay;
    m.offsetdisplay = snapshot->offsetdisplay;
    m.posinserimento = shared::word(snapshot->posinserimento - 3);
    drawWindow(0);
    m.cursore = 12; // whatever the snapshot held
}

} // namespace signline
