#pragma once
#include "shared/callback.h"

#include <QString>
#include <functional>

namespace shared {
struct Modulo1;
}
namespace platform {
class Dialogs;
}

namespace dictionary {

class DictionaryStore;

// The insertion of the sign line into the dictionary: Form1's Command8 and the
// window Inserimento with its three boxes. Inserimento draws from this state.
class EntryInsertion
{
public:
    EntryInsertion(shared::Modulo1 &m, DictionaryStore &store, platform::Dialogs &dialogs);

    // The window follows the state after each call that changes it.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    bool open() const { return m_open; }
    // The boxes Text1 (meaning), Text2 (transliteration) and Text3 (note).
    const QString &text(int box) const;
    // What the user typed into a box.
    void setText(int box, const QString &text);

    void Command8_Click(); // Form1: inserisci nel dizionario
    void Command1_Click(); // Conferma
    void Command2_Click(); // Annulla
    // The window was closed from its frame.
    void unload();

private:
    // The check of one text that the dictionary could not hold; false after its message.
    bool storable(const QString &text);
    // Appends the entry; false after a message when nothing could be written.
    bool append(bool lineEndFirst);
    void close();

    shared::Modulo1 &m;
    DictionaryStore &m_store;
    platform::Dialogs &m_dialogs;
    shared::Callback m_changed;
    bool m_open = false;
    QString m_text[3];
};

} // namespace dictionary
