/*
 * Moves a twelve-cell window over a line whose signs take three characters each. The one-step
 * moves treat cursore as the number of signs up to the window's right edge, so they draw from
 * character 3 * (cursore - 12). The jumps choose their own first character and set cursore
 * afterwards.
 */
#include "signline/signline.h"

#include "platform/beep.h"
#include "platform/dialogs.h"
#include "shared/modulo1.h"
#include "signline/display.h"

namespace signline {

void SignLine::CDX_Click()
{
    // With 13 signs (39 characters) a cursore of 12 may still step, as 36 < 39; at 13 it beeps.
    if (3 * m.cursore >= m.lineadisplay.size()) {
        platform::beep();
        return;
    }
    if (m.posinserimento < 33)
        return;
    m.cursore = shared::byte(m.cursore + 1);
    drawWindow(3 * (m.cursore - 12));
    for (int i = 0; i < Display::cells; ++i)
        m_display.setTooltip(i, m_display.cell(i).code);
}

void SignLine::CSX_Click()
{
    if (m.cursore == 12) {
        platform::beep();
        return;
    }
    m.posinserimento = shared::word(int(m.lineadisplay.size()) + 3);
    if (m.posinserimento < 33)
        return;
    if (m.cursore < 12) {
        platform::beep();
        return;
    }
    m.cursore = shared::byte(m.cursore - 1);
    drawWindow(3 * (m.cursore - 12));
}

void SignLine::Command3_Click()
{
    if (m.lineadisplay.isEmpty()) {
        m_dialogs.message(QString::fromUtf8("Questo pulsante vi porta a inizio frase, ora non è scritto niente."),
                          platform::Buttons::Ok, platform::Icon::Information, 1,
                          QStringLiteral("Messaggio di sistema"));
        return;
    }
    if (m.lineadisplay.size() < 39)
        return;
    drawWindow(0);
    m.cursore = 12;
}

void SignLine::Command4_Click()
{
    const int length = int(m.lineadisplay.size());
    if (length < 39)
        return;
    m.posinserimento = shared::word(length);
    // A length of 39 draws from character 6: signs 2 to 12, counted from 0, fill cells 0 to 10 and
    // cell 11 stays empty.
    drawWindow(length - 33, 11);
    // past 255 signs the count wraps as cursore's type does
    m.cursore = shared::byte(length / 3);
}

} // namespace signline
