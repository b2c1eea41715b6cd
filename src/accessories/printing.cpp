/*
 * Builds the page to print from the shared Modulo1 and holds the settings window's state for it.
 * stampa_Click fills the page and opens the window, the scroll bar and the mode button then change
 * m_page, and Command2_Click hands it to printOut. Closing empties the sign cells, so stampa_Click
 * must fill them again before the next print.
 */
#include "accessories/printing.h"

#include "accessories/pageoutput.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "shared/modulo1.h"
#include "shared/signpicture.h"

#include <algorithm>

namespace accessories {

Printing::Printing(shared::Modulo1 &m, platform::Dialogs &dialogs, Printers &printers)
    : m(m)
    , m_dialogs(dialogs)
    , m_printers(printers)
{
}

void Printing::stampa_Click()
{
    if (m.lineadisplay.isEmpty()) {
        m_dialogs.message(QStringLiteral("Non ci sono geroglifici nel display"), platform::Buttons::Ok,
                          platform::Icon::Critical, 1, QStringLiteral("Attenzione"));
        return;
    }

    // the first 12 whole signs counted from the line's start, not from the
    // display; cells past them are emptied, so no sign of an older line stays
    const int signs = int(std::min<qsizetype>(m.lineadisplay.size(), 3 * Form7::cells) / 3);
    for (int k = 0; k < Form7::cells; ++k) {
        PageCell &cell = m_page.pic[k];
        cell.code = k < signs ? m.lineadisplay.mid(3 * k, 3) : QString();
        cell.picture = cell.code.isEmpty() ? QImage() : platform::loadPicture(shared::immaginesegno(m.dirgeroglifici, cell.code));
    }

    const QString lf2 = QStringLiteral("\n\n");
    m_page.caption = m.campoitaliano + lf2 + m.campotraslitterazione + lf2 + m.camponote;
    // Kept apart because the caption holds its line feeds even when all three texts are empty, so
    // it cannot be tested for emptiness itself.
    m_pageTextEmpty = m.campoitaliano.isEmpty() && m.campotraslitterazione.isEmpty() && m.camponote.isEmpty();

    // A window still open takes the new signs and text but keeps its scroll value and mode.
    if (!m_loaded)
        Form_Load();
    ++m_timesShown;
    m_changed();
}

void Printing::Form_Load()
{
    m_loaded = true;
    m_page.textVisible = true;
    m_textMarkerVisible = true;
    m_scrollMaximum = preview::scrollMaximum;
    m_scrollValue = preview::scrollStart;
    // the row stands where the sign marker shows it
    m_page.rowTop = m_scrollValue;
}

void Printing::VScroll1_Change(int value)
{
    // The maximum is renewed before the clamp, so a value that was valid in the other mode is
    // brought into the range of this one.
    m_scrollMaximum = m_textMarkerVisible ? preview::scrollMaximumText : preview::scrollMaximum;
    m_scrollValue = std::clamp(value, preview::scrollMinimum, m_scrollMaximum);
    m_page.rowTop = m_scrollValue;
    m_changed();
}

void Printing::Command1_Click()
{
    // the scroll bar's maximum follows the mode at its next change
    m_textMarkerVisible = !m_textMarkerVisible;
    m_page.textVisible = m_textMarkerVisible;
    m_changed();
}

QString Printing::command1Caption() const
{
    // The caption names the mode a click switches to, not the one in force.
    return m_textMarkerVisible ? QStringLiteral("Stampa solo geroglifici") : QStringLiteral("Geroglifici più testo");
}

void Printing::Command2_Click()
{
    // Asked only when text would be printed; in signs-only mode an empty text does not matter.
    if (m_textMarkerVisible && m_pageTextEmpty) {
        const auto answer = m_dialogs.message(
            QStringLiteral("Non è stata effettuata la ricerca, perciò non vi è testo da stampare ! !\rContinuare ugualmente ?"),
            platform::Buttons::YesNo, platform::Icon::Exclamation, 1, QStringLiteral("Attenzione:"));
        if (answer == platform::Answer::No)
            return;
    }
    // the text goes where the settings window shows it
    m_page.textTop = m_page.rowTop + preview::textBelowSigns;
    printOut(m_page, m_printers, m_dialogs);
}

void Printing::Command3_Click()
{
    Form_Unload();
}

void Printing::Form_Unload()
{
    for (PageCell &cell : m_page.pic) {
        cell.picture = QImage();
        cell.code.clear();
    }
    // Makes the next stampa_Click run Form_Load, which puts the scroll bar and the mode back to
    // their starting values.
    m_loaded = false;
    m_changed();
}

} // namespace accessories
