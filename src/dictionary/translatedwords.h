#pragma once
#include "shared/callback.h"

#include <QStringList>
#include <functional>

namespace platform {
class Dialogs;
}

namespace dictionary {

// The list of translated words of Form4 "Parole tradotte:". It lives as long
// as the window is loaded: the split loads it hidden, "OK" only hides it,
// closing the window destroys it with its words.
class TranslatedWords
{
public:
    explicit TranslatedWords(platform::Dialogs &dialogs) : m_dialogs(dialogs) {}

    // Form4 follows the state after each call that changes it.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    bool loaded() const { return m_loaded; }
    bool visible() const { return m_visible; }
    const QStringList &List1() const { return m_list; }
    // Grows at each "Parole tradotte" that shows the window.
    int timesShown() const { return m_timesShown; }

    // The split adds an accepted word; the window is not shown.
    void add(const QString &word);

    void tradotte_Click(); // Form1: Visualizza > Parole tradotte
    void Command1_Click(); // OK
    void Command2_Click(); // Cancella tutto
    // The window was closed from its frame.
    void unload();

private:

    platform::Dialogs &m_dialogs;
    shared::Callback m_changed;
    QStringList m_list;
    bool m_loaded = false;
    bool m_visible = false;
    int m_timesShown = 0;
};

} // namespace dictionary
