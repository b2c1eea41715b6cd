#pragma once
#include <QString>
#include <optional>

namespace shared {
struct Modulo1;
struct MainTexts;
}
namespace platform {
class Dialogs;
}

namespace favourites {

struct Bar;

// The favourites pages: the numbered pages pre1.prf to pre99.prf browsed with
// the memory buttons, "Visualizza preferiti" (page 1) and any page file
// through the open and save dialogs.
class Pages
{
public:
    Pages(shared::Modulo1 &m, Bar &bar, shared::MainTexts &texts, platform::Dialogs &dialogs);

    void Command5_Click(); // "< memoria"
    void Command6_Click(); // "memoria >"
    void prefins_Click();  // Visualizza preferiti, F3
    void se_Click();       // Load preferiti, F7
    void salva_Click();    // Save preferiti, F8

    // Loads a page into the bar: read whole and checked first, so a page that
    // fails leaves the bar as it was. Nothing on success, else why it failed.
    std::optional<QString> load(const QString &path);

private:
    void memory(int step);
    // Label2 names page N, then the page is loaded.
    std::optional<QString> showNumbered(int page);
    void loadReporting(const QString &path);

    shared::Modulo1 &m;
    Bar &m_bar;
    shared::MainTexts &m_texts;
    platform::Dialogs &m_dialogs;
};

} // namespace favourites
