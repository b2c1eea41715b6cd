#pragma once
#include "shared/callback.h"

#include <QtGlobal>
#include <functional>

namespace platform {
class Dialogs;
}

namespace accessories {

// What a colour chosen in Form5 reaches on the main window.
enum class ColourTarget {
    Shape1, // its back colour and its fill colour
    Tavrel, // the twelve display cells
    Form1,  // the window's back colour
    Frame1,
};

// The main window's side of the colour window.
class MainColours
{
public:
    virtual ~MainColours() = default;
    virtual void paint(ColourTarget target, quint32 colour) = 0;
    // The colour a target shows now.
    virtual quint32 inForce(ColourTarget target) const = 0;
};

// Form5 "Impostazione colori": the display colour and the window colour,
// picked in the colour dialog or set back to their defaults, shown at once
// on the main window and saved to coloreD.prf and coloreF.prf. Colours are
// COLORREF values.
class ColourSettings
{
public:
    ColourSettings(MainColours &main, platform::Dialogs &dialogs) : m_main(main), m_dialogs(dialogs) {}

    // Form5 follows the state after each call that changes it.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    bool loaded() const { return m_loaded; }
    // Grows at each opening, so the window comes to the front.
    int timesShown() const { return m_timesShown; }
    // The back colours of "COLORE DISPLAY" and "COLORE FINESTRA".
    quint32 Command1() const { return m_command1; }
    quint32 Command2() const { return m_command2; }

    void colore_Click();   // Form1: Opzioni > Preferenze colori
    void Command1_Click(); // COLORE DISPLAY
    void Command2_Click(); // COLORE FINESTRA
    void Command3_Click(); // ORIGINALE (display)
    void Command4_Click(); // ORIGINALE (window)
    // The window was closed.
    void unload();

private:
    void applyDisplay(quint32 colour);
    void applyWindow(quint32 colour);
    void save(const QString &path, quint32 colour);

    MainColours &m_main;
    platform::Dialogs &m_dialogs;
    shared::Callback m_changed;
    bool m_loaded = false;
    int m_timesShown = 0;
    quint32 m_command1 = 0;
    quint32 m_command2 = 0;
};

} // namespace accessories
