/*
 * Draws a stretch of the line into the cells. drawWindow empties them all, then hands showSign one
 * start position per cell, three characters apart; showSign passes the display the code and the
 * sign's place in the line.
 */
#include "signline/signline.h"

#include "signline/display.h"
#include "shared/modulo1.h"

namespace signline {

SignLine::SignLine(shared::Modulo1 &m, Display &display, shared::SearchMenu &menu, platform::Dialogs &dialogs,
                   std::function<void()> showCards)
    : m(m), m_display(display), m_menu(menu), m_dialogs(dialogs), m_showCards(std::move(showCards))
{
}

void SignLine::showSign(int cell, int from)
{
    // a window that starts mid-code (a hand-made line) shows no sign of the line
    const int sign = from % 3 == 0 ? from / 3 : -1;
    m_display.show(cell, m.dirgeroglifici, m.lineadisplay.mid(from, 3), sign);
}

void SignLine::drawWindow(int from, int count)
{
    m_display.clearAll();
    const int length = int(m.lineadisplay.size());
    for (int k = 0; k < count; ++k) {
        const int at = from + 3 * k;
        // A window may start before the line or run past its end; those cells stay empty.
        if (at >= 0 && at < length)
            showSign(k, at);
    }
}

} // namespace signline
