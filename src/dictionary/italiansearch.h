#pragma once
#include "dictionary/wordlist.h"
#include "shared/callback.h"

#include <QString>
#include <QByteArrayView>
#include <functional>
#include <memory>
#include <vector>

namespace shared {
struct Modulo1;
}
namespace signline {
class Display;
}
namespace platform {
class Dialogs;
}

namespace dictionary {

class Dictionary;
class DictionaryStore;

// The search from an Italian word to its signs: the window italiano with its
// word list combo1, "CERCA", "Ricerca specifica" and "ANNULLA". The window
// draws from this state.
class ItalianSearch
{
public:
    ItalianSearch(shared::Modulo1 &m, signline::Display &display, DictionaryStore &store, platform::Dialogs &dialogs);

    // The window follows the state after each call that changes it.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    bool open() const { return m_open; }
    // The items of combo1, in the order the sorted list shows them. They are
    // held as Windows-1252 bytes and decoded only when asked for, since a
    // dictionary's meanings can run to a million.
    qsizetype combo1Count() const { return m_combo1.size(); }
    QString combo1Item(qsizetype i) const;
    // Grows each time the items of combo1 change, so the window redraws only then.
    int combo1Revision() const { return m_revision; }
    // The text of combo1's edit field.
    const QString &text() const { return m_text; }
    // What the user typed or picked.
    void setText(const QString &text) { m_text = text; }

    // "Ricerca" with an empty line: the lists emptied, the window shown, then it.
    void start();
    // Fills the word list with the dictionary's meanings.
    void it();

    void Command1_Click();  // CERCA
    void combo1_DblClick(); // a word of the list double-clicked (setText has picked it)
    void Command2_Click();  // ANNULLA
    void Command3_Click();  // Ricerca specifica
    // The window was closed from its frame.
    void unload();

private:
    // The dictionary, or nothing after the message that says why it cannot be read.
    std::shared_ptr<const Dictionary> dictionary();
    // Entry i read by the specific search: its codes and fields in upper case.
    void readUpper(const Dictionary &d, qsizetype i);
    // The entry's signs from cell 0 (its first twelve), shown under the box.
    void showHit(const QString &codici);
    // The second box after each hit; true to go on.
    bool continua();

    shared::Modulo1 &m;
    signline::Display &m_display;
    DictionaryStore &m_store;
    platform::Dialogs &m_dialogs;
    shared::Callback m_changed;
    bool m_open = false;
    WordList m_combo1;
    int m_revision = 0;
    QString m_text;
};

} // namespace dictionary
