#pragma once
#include "favourites/insertion.h"

#include <QString>
#include <cstdint>

namespace shared {
struct Modulo1;
}
namespace platform {
class Dialogs;
}
namespace dictionary {
class DictionaryStore;
}

namespace favourites {

struct Bar;

// The insertion type and the facilitated insertion: with it the favourites
// bar offers the signs that follow the word typed so far in the dictionary's
// entries, and a click on one appends it to the line.
class Facilitated
{
public:
    Facilitated(shared::Modulo1 &m, Bar &bar, platform::Dialogs &dialogs, dictionary::DictionaryStore &store,
                Insertion inserisci);

    void facilitato_Click(); // Facilitato, F9
    void normale_Click();    // Normale, F2

    // The step easy runs with facilitated insertion: the typed sign goes on
    // the line as a normal insertion puts it, then its suggestions.
    void step(QString &code, int16_t &pos);
    // A click on bar button k with facilitated insertion.
    void suggestionClick(int k);

    // The signs that follow `word` in the dictionary, in file order, onto
    // the bar: at most eight, a repeat of the one before dropped.
    void offer(const QString &word);

private:
    // inserisci; true when the sign went on the line.
    bool insert(QString &code, int16_t &pos);
    void clearSuggestions();

    shared::Modulo1 &m;
    Bar &m_bar;
    platform::Dialogs &m_dialogs;
    dictionary::DictionaryStore &m_store;
    Insertion m_inserisci;
};

} // namespace favourites
