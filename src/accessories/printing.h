#pragma once
#include "accessories/printpage.h"
#include "shared/callback.h"

#include <QString>
#include <functional>

namespace platform {
class Dialogs;
}
namespace shared {
struct Modulo1;
}

namespace accessories {

class Printers;

// "&Stampa": the page form7 filled from the sign line and the entry read
// last, and the print settings window form9 that places the row and prints.
class Printing
{
public:
    Printing(shared::Modulo1 &m, platform::Dialogs &dialogs, Printers &printers);

    // Runs after every change, so the window follows.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    void stampa_Click();

    // form9's handlers.
    void VScroll1_Change(int value);
    void Command1_Click(); // the print mode
    void Command2_Click(); // STAMPA
    void Command3_Click(); // ANNULLA
    void Form_Unload();

    const Form7 &page() const { return m_page; }

    // What form9 shows.
    bool loaded() const { return m_loaded; }
    // Counts the print commands, each of which brings the window up.
    int timesShown() const { return m_timesShown; }
    int scrollValue() const { return m_scrollValue; }
    int scrollMaximum() const { return m_scrollMaximum; }
    QString text1() const { return QString::number(m_scrollValue); }
    int signMarkerTop() const { return m_scrollValue; }
    int textMarkerTop() const { return m_scrollValue + preview::textBelowSigns; }
    // The print mode: signs plus text while the text marker shows.
    bool textMarkerVisible() const { return m_textMarkerVisible; }
    QString command1Caption() const;

private:
    void Form_Load();

    shared::Modulo1 &m;
    platform::Dialogs &m_dialogs;
    Printers &m_printers;
    shared::Callback m_changed;

    Form7 m_page;
    bool m_pageTextEmpty = true;
    bool m_loaded = false;
    int m_timesShown = 0;
    int m_scrollValue = preview::scrollStart;
    int m_scrollMaximum = preview::scrollMaximum;
    bool m_textMarkerVisible = true;
};

} // namespace accessories
