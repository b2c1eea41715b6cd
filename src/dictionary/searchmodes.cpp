/*
 * Switches the search mode from the menu. Five items go through choose(), which updates the menu,
 * the mode in force, the settings file and the label; the item for a missing sign has a shorter
 * path of its own.
 */
#include "dictionary/searchmodes.h"

#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "shared/searchmenu.h"
#include "shared/settings.h"

namespace dictionary {

SearchModes::SearchModes(shared::Modulo1 &m, shared::SearchMenu &menu, platform::Dialogs &dialogs)
    : m(m)
    , m_menu(menu)
    , m_dialogs(dialogs)
{
}

void SearchModes::choose(uint8_t mode)
{
    m_menu.checkOnlyMode(mode);
    m_menu.mancanteEnabled = false;
    m.modoricerca = mode;
    QString error;
    if (!shared::writeSearchMode(shared::paths::confCfg, mode, &error)) {
        // the mode holds for this run all the same
        m_dialogs.message(error + QStringLiteral("\nIl tipo di ricerca scelto vale fino alla chiusura del programma, "
                                                 "ma al prossimo avvio non sarà ricordato."),
                          platform::Buttons::Ok, platform::Icon::Exclamation, 1,
                          QStringLiteral("Messaggio di sistema"));
    }
    // Reached after a failed write too, so the label follows the mode in force either way.
    m_menu.Label1 = shared::modeLabel(mode, shared::LabelWriter::Menu);
}

void SearchModes::Uguale_Click() { choose(shared::terminepresente); }
void SearchModes::traduci_Click() { choose(shared::dividiinparole); }
void SearchModes::Cerca_Click() { choose(shared::cercasimile); }
void SearchModes::inizia_Click() { choose(shared::iniziaper); }
void SearchModes::finisce_Click() { choose(shared::finisceper); }

// Does not go through choose(): this mode is not passed to writeSearchMode, and no label is set
// here.
void SearchModes::mancante_Click()
{
    m_menu.checkOnlyMancante();
    m.modoricerca = shared::geroglificomancante;
}

} // namespace dictionary
