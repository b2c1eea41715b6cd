#include "favourites/favouritesbar.h"

#include "favourites/bar.h"
#include "favourites/entries.h"
#include "favourites/facilitated.h"
#include "favourites/messages.h"
#include "favourites/pagefile.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "shared/signpicture.h"
#include "signline/display.h"

#include <QtGlobal>

namespace favourites {
namespace {

constexpr int lastSlot = barButtons - 1;

} // namespace

FavouritesBar::FavouritesBar(shared::Modulo1 &m, Bar &bar, signline::Display &display, platform::Dialogs &dialogs,
                             Insertion inserisci, Facilitated &facilitated)
    : m(m)
    , m_bar(bar)
    , m_display(display)
    , m_dialogs(dialogs)
    , m_inserisci(std::move(inserisci))
    , m_facilitated(facilitated)
{
}

void FavouritesBar::Cmd_MouseDown(int index, Qt::MouseButton button)
{
    if (index < 0 || index >= barButtons)
        return;
    if (m.inserimentofacilitato)
        m_facilitated.suggestionClick(index);
    else if (button == Qt::LeftButton)
        favouriteClick(index);
}

void FavouritesBar::favouriteClick(int index)
{
    // inserisci writes the undo snapshot first, with cursore as set here
    if (!m_display.hasPicture(0))
        m.cursore = 0;
    // the code from the stored path: the sign is drawn from the folder in force now
    m.codicecorrente = signCodeOf(m_bar.Cmd[index].value);
    m_inserisci(m.codicecorrente, m.posinserimento);
}

void FavouritesBar::inserici_Click()
{
    if (m.codicecorrente == shared::segnomancante) {
        m_dialogs.message(QStringLiteral("Non è possibile inserire questo carattere nei preferiti"),
                          platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("Messaggio di sistema"));
        return;
    }
    // a code without a picture (several codes left by the Italian search) is no sign to keep
    const QString path = shared::immaginesegno(m.dirgeroglifici, m.codicecorrente);
    QImage picture = m.codicecorrente.isEmpty() ? QImage() : platform::loadPicture(path);
    if (picture.isNull()) {
        m_dialogs.message(QStringLiteral("Selezionare con il mouse il geroglifico da inserire nei preferiti e poi premere F4"),
                          platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("Sistema:"));
        return;
    }
    const int slot = qBound(0, int(m.postopreferito), lastSlot);
    m.listapreferiti[slot] = path;
    m_bar.set(slot, path, std::move(picture));
    if (slot != lastSlot) {
        m.postopreferito = shared::word(slot + 1);
        // the picked sign comes off the line only when it is the line's last
        if (m.lineadisplay.endsWith(m.codicecorrente))
            m.lineadisplay.chop(3);
    }
    // the next sign starts again at cell 0 and takes the mark: no empty cell keeps one
    m_display.clearAll();
    m_display.clearBorders();
    m_bar.showFilled();
    m.codicecorrente.clear();
    writePreferiti();
}

void FavouritesBar::nascondi_Click()
{
    m_bar.hideAll();
}

int FavouritesBar::marked() const
{
    return qBound(0, int(m.prefselezionato), lastSlot);
}

void FavouritesBar::mark(int slot)
{
    m.prefselezionato = shared::word(slot);
    m_bar.Cmd[slot].caption = marker;
}

void FavouritesBar::elim_Click()
{
    // one marker: opening the panel again moves it back to button 0
    m_bar.clearCaptions();
    mark(0);
    m_bar.panelVisible = true;
    m_bar.Command2Visible = true;
}

void FavouritesBar::Co2_Click()
{
    int p = marked();
    m_bar.Cmd[p].caption.clear();
    if (p < lastSlot && m_bar.Cmd[p + 1].visible)
        ++p;
    mark(p);
}

void FavouritesBar::Co3_Click()
{
    int p = marked();
    m_bar.Cmd[p].caption.clear();
    if (p != 0)
        --p;
    mark(p);
}

void FavouritesBar::Co4_Click()
{
    int p = marked();
    // the favourites after the deleted one close the gap; entry 8 moves into 7 and keeps its value
    for (int i = p; i < barButtons; ++i)
        m.listapreferiti[i] = m.listapreferiti[i + 1];
    for (int i = 0; i < barButtons; ++i) {
        const QString &entry = m.listapreferiti[i];
        if (entry.isEmpty())
            m_bar.clear(i);
        else
            m_bar.set(i, entry, pictureOf(entry, m.dirgeroglifici));
    }
    // the marker stays on a favourite: the nearest one at its left when its slot emptied
    m_bar.clearCaptions();
    while (p > 0 && m.listapreferiti[p].isEmpty())
        --p;
    mark(p);
    writePreferiti();
}

void FavouritesBar::Co5_Click()
{
    m_bar.clearCaptions();
    m_bar.panelVisible = false;
    m_bar.Command2Visible = false;
}

void FavouritesBar::Command2_Click()
{
    for (int i = 0; i < barButtons; ++i) {
        m_bar.clear(i);
        m.listapreferiti[i].clear();
    }
    m.numsuggerimenti = 0;
    m.postopreferito = 0;
    writePreferiti();
}

void FavouritesBar::writePreferiti()
{
    QString error;
    if (!writeFavourites(shared::paths::preferiti, m.listapreferiti, barButtons, &error))
        reportNotWritten(m_dialogs, error);
}

} // namespace favourites
