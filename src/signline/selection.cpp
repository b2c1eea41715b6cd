#include "signline/signline.h"

#include "shared/modulo1.h"
#include "signline/display.h"

namespace signline {
namespace {
const QString selected = QStringLiteral("True");
const QString notSelected = QStringLiteral("diss");
} // namespace

void SignLine::Tavrel_Click(int index)
{
    if (index < 0 || index >= Display::cells)
        return;
    if (!m_command1Enabled && m_display.hasPicture(index)) {
        m_command1Enabled = true;
        m.cellaselezionata = shared::byte(index);
        for (int i = 0; i <= 10; ++i)
            m.selezionecelle[i] = notSelected;
        m.selezionecelle[index] = selected;
        m_display.setRaised(index, true);
    } else if (m.selezionecelle[index] == selected) {
        m.selezionecelle[index].clear();
        for (int i = 0; i <= 10; ++i)
            m.selezionecelle[i].clear();
        m_display.setRaised(index, false);
        m_command1Enabled = false;
    }
}

void SignLine::Command1_Click()
{
    // The sign the selected cell shows goes, and only that one. Counting it
    // from posinserimento and offsetdisplay gives the same sign on a line typed
    // key by key, but another one once the window has been moved.
    const int sign = m.cellaselezionata < Display::cells
        ? m_display.signOfLine(m.cellaselezionata, m.lineadisplay) : -1;

    const int16_t pos = shared::word(m.posinserimento + 3);
    if (pos >= 39)
        m.offsetdisplay = shared::word(pos - 36);

    for (int i = 0; i < Display::cells; ++i) {
        m_display.setBorder(i, false);
        if (m.selezionecelle[i] == selected)
            m_display.setRaised(i, false);
        m.selezionecelle[i].clear();
    }
    m_command1Enabled = false;
    m.cursore = shared::byte(m.cursore - 1);
    m_display.clearAll();
    if (m.offsetdisplay >= 3)
        m.offsetdisplay = shared::word(m.offsetdisplay - 3);

    if (sign >= 0)
        m.lineadisplay.remove(3 * qsizetype(sign), 3);

    // From offsetdisplay on, one sign a cell; every sign past the eleventh
    // lands in cell 11 in turn, so it ends with the line's last sign.
    const int from = m.offsetdisplay;
    const int length = int(m.lineadisplay.size());
    const int count = length > from ? (length - from + 2) / 3 : 0;
    for (int k = 0; k < count && k < 11; ++k) {
        if (from + 3 * k >= 0)
            showSign(k, from + 3 * k);
    }
    if (count >= 12 && from + 3 * (count - 1) >= 0)
        showSign(11, from + 3 * (count - 1));

    m.posinserimento = shared::word(m.posinserimento - 6);
}

} // namespace signline
