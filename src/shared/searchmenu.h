#pragma once
#include <QString>
#include <cstdint>

namespace shared {

// The state of the "&Ricerca" menu and of the label that names the mode, as
// every window that changes the search mode leaves it; Form1 draws from it.
struct SearchMenu
{
    bool Uguale = false;
    bool traduci = false;
    bool Cerca = false;
    bool inizia = false;
    bool finisce = false;
    bool mancante = false;
    bool mancanteEnabled = false;
    QString Label1 = QStringLiteral(">>>");

    // Checks the item of mode 1 to 5 and unchecks the other four; `mancante` is left alone.
    void checkOnly(uint8_t mode)
    {
        Uguale = mode == 1;
        traduci = mode == 2;
        Cerca = mode == 3;
        inizia = mode == 4;
        finisce = mode == 5;
    }
    // Only the item of mode 1 to 5 checked, `mancante` unchecked too.
    void checkOnlyMode(uint8_t mode)
    {
        checkOnly(mode);
        mancante = false;
    }
    // Only `mancante` checked.
    void checkOnlyMancante()
    {
        checkOnly(0);
        mancante = true;
    }
};

// Who writes Label1: the start-up and the menu spell mode 3 apart.
enum class LabelWriter { StartUp, Menu };

// The caption of Label1 for search modes 1 to 5; empty for any other.
QString modeLabel(uint8_t mode, LabelWriter writer);

} // namespace shared
