#pragma once
#include "favourites/insertion.h"

#include <Qt>

namespace shared {
struct Modulo1;
}
namespace platform {
class Dialogs;
}
namespace signline {
class Display;
}

namespace favourites {

struct Bar;
class Facilitated;

// The favourites bar of Form1: the favourite click, "Inserisci preferiti",
// "Nascondi preferiti" and the deletion panel. After every change of the
// bar's favourites the file preferiti is written anew.
class FavouritesBar
{
public:
    FavouritesBar(shared::Modulo1 &m, Bar &bar, signline::Display &display, platform::Dialogs &dialogs,
                  Insertion inserisci, Facilitated &facilitated);

    // A mouse button pressed on Cmd(index).
    void Cmd_MouseDown(int index, Qt::MouseButton button);
    void inserici_Click(); // Inserisci preferiti, F4
    void elim_Click();     // Elimina preferiti, F5: opens the deletion panel
    void nascondi_Click(); // Nascondi preferiti, F6
    void Co2_Click();      // ">"
    void Co3_Click();      // "<"
    void Co4_Click();      // "canc"
    void Co5_Click();      // "X": closes the panel
    void Command2_Click(); // "tutti"

private:
    void favouriteClick(int index);
    int marked() const;
    void mark(int slot);
    void writePreferiti();

    shared::Modulo1 &m;
    Bar &m_bar;
    signline::Display &m_display;
    platform::Dialogs &m_dialogs;
    Insertion m_inserisci;
    Facilitated &m_facilitated;
};

} // namespace favourites
