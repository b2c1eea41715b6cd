#pragma once
#include <QString>
#include <cstdint>

namespace platform {
class Dialogs;
}
namespace shared {
struct Modulo1;
struct SearchMenu;
}

namespace dictionary {

// The six items of the "&Ricerca" menu: the mode in force, its check marks,
// the enabled state of `mancante`, Label1 and conf.cfg.
class SearchModes
{
public:
    SearchModes(shared::Modulo1 &m, shared::SearchMenu &menu, platform::Dialogs &dialogs);

    void Uguale_Click();
    void traduci_Click();
    void Cerca_Click();
    void inizia_Click();
    void finisce_Click();
    void mancante_Click();


private:
    void choose(uint8_t mode);

    shared::Modulo1 &m;
    shared::SearchMenu &m_menu;
    platform::Dialogs &m_dialogs;
};

} // namespace dictionary
