#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace shared {
struct Modulo1;
struct SearchMenu;
}
namespace platform {
class Dialogs;
}

namespace signline {

class Display;

// The sign line of Form1 and its twelve-cell window: insertion, the moves of
// the window, selection, deletion, clearing and undo. Plain state; Form1
// redraws the cells, the menus and Command1 from it after every call.
class SignLine
{
public:
    // showCards shows the sign-cards window again (the clear does, while it was open).
    SignLine(shared::Modulo1 &m, Display &display, shared::SearchMenu &menu, platform::Dialogs &dialogs,
             std::function<void()> showCards = {});

    void setShowCards(std::function<void()> showCards) { m_showCards = std::move(showCards); }

    // Adds a sign after writing Undo.dat; every caller passes posinserimento.
    void inserisci(QString &code, int16_t &pos);
    // Shows the signs of `codes` from cell 0 and empties `codes`; the caller
    // has set lineadisplay to the same codes.
    void alfa(QString &codes);

    void CDX_Click();      // cursore a destra
    void CSX_Click();      // cursore a sinistra
    void Command3_Click(); // vai a inizio frase
    void Command4_Click(); // vai a fine frase
    void frase_Click();    // Visualizza codice frase

    void Tavrel_Click(int index);
    void Command1_Click(); // cancella geroglifico selezionato
    void Command10_Click(); // cancella i geroglifici
    void undo_Click();

    // The enabled state of Command1: true exactly while a cell is selected.
    bool command1Enabled() const { return m_command1Enabled; }

private:
    // Shows the three characters of lineadisplay at character `from` in `cell`;
    // a picture that does not load leaves the cell as it was (empty: every
    // caller has emptied the cells first).
    void showSign(int cell, int from);
    // Empties the twelve cells and shows the window whose cell 0 starts at
    // character `from`, `count` cells at most.
    void drawWindow(int from, int count = 12);
    // The return from the missing-sign mode that the clear and the undo make.
    void leaveMissingSignMode();
    // Writes Undo.dat before an insertion; the first failure of a run is told.
    void writeSnapshot(int16_t pos);

    shared::Modulo1 &m;
    Display &m_display;
    shared::SearchMenu &m_menu;
    platform::Dialogs &m_dialogs;
    std::function<void()> m_showCards;
    bool m_command1Enabled = false;
    // Undo.dat could not be written at the last insertion: it holds an older line.
    bool m_snapshotStale = false;
    bool m_snapshotFailureTold = false;
};

} // namespace signline
