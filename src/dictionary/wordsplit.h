#pragma once
#include <QString>
#include <QtGlobal>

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
class TranslatedWords;

// Search mode 2: cuts the sign line into dictionary words from the front,
// longest first, and lists each word the user accepts.
class WordSplit
{
public:
    WordSplit(shared::Modulo1 &m, signline::Display &display, DictionaryStore &store, platform::Dialogs &dialogs,
              TranslatedWords &words);

    void traduzione();

private:
    // Entry i as the split reads every entry: its meaning in upper case.
    void readUpper(const Dictionary &d, qsizetype i);
    // The end of the split: the display emptied, the insertion after cursore.
    void finish();

    shared::Modulo1 &m;
    signline::Display &m_display;
    DictionaryStore &m_store;
    platform::Dialogs &m_dialogs;
    TranslatedWords &m_words;
};

} // namespace dictionary
