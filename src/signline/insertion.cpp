#include "signline/signline.h"

#include "platform/beep.h"
#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "signline/display.h"
#include "signline/undosnapshot.h"

#include <algorithm>

namespace signline {

void SignLine::writeSnapshot(int16_t pos)
{
    m_snapshotStale = !writeUndoSnapshot({m.lineadisplay, m.cursore, m.offsetdisplay, pos});
    if (!m_snapshotStale || m_snapshotFailureTold)
        return;
    m_snapshotFailureTold = true;
    m_dialogs.message(QStringLiteral("Impossibile scrivere il file %1: Undo non potrà ripristinare la frase finché "
                                     "il file non potrà essere scritto.")
                          .arg(shared::paths::undoDat),
                      platform::Buttons::Ok, platform::Icon::Exclamation, 1, QStringLiteral("ATTENZIONE"));
}

void SignLine::inserisci(QString &code, int16_t &pos)
{
    // A snapshot that cannot be written does not stop the insertion: the
    // user is told once, and the undo refuses the older snapshot left.
    writeSnapshot(pos);

    if (!m_display.hasPicture(0))
        m.cursore = 0; // a display emptied elsewhere fills again from cell 0
    if (code.isEmpty()) {
        platform::beep();
        return;
    }

    if (m.cursore < 12) {
        const int cell = m.cursore;
        const int length = int(m.lineadisplay.size());
        const int sign = length % 3 == 0 ? length / 3 : -1;
        if (!m_display.show(cell, m.dirgeroglifici, code, sign))
            return;
        if (cell > 0)
            m_display.setBorder(cell - 1, false);
        m_display.setBorder(cell, true);
        m.cursore = shared::byte(m.cursore + 1);
        m.lineadisplay += code.left(3);
        return;
    }

    m.lineadisplay += code;
    drawWindow(std::max(0, int(m.lineadisplay.size()) - 36));
    m.cursore = shared::byte(m.cursore + 1);
}

void SignLine::alfa(QString &codes)
{
    m.cursore = 0;
    for (int at = 0; at < codes.size() && m.cursore < 12; at += 3) {
        const QString code = codes.mid(at, 3);
        // the caller set the line to these codes; a cell is tied to the line
        // only where the two agree
        const int sign = m.lineadisplay.mid(at, 3) == code ? at / 3 : -1;
        if (!m_display.show(m.cursore, m.dirgeroglifici, code, sign))
            m_display.clearPicture(m.cursore); // that cell stays empty, the others go on
        m.cursore = shared::byte(m.cursore + 1);
    }
    codes.clear();
}

} // namespace signline
