#pragma once
#include "dictionary/entrycount.h"
#include "dictionary/entryinsertion.h"
#include "dictionary/italiansearch.h"
#include "dictionary/translatedwords.h"
#include "dictionary/wordsplit.h"

namespace dictionary {

// The word split with its list of translated words, the Italian search, the
// insertion and the entry count, over one dictionary store.
struct DictionaryActions
{
    DictionaryActions(shared::Modulo1 &m, signline::Display &display, DictionaryStore &store,
                      platform::Dialogs &dialogs)
        : translatedWords(dialogs)
        , wordSplit(m, display, store, dialogs, translatedWords)
        , italianSearch(m, display, store, dialogs)
        , insertion(m, store, dialogs)
        , entryCount(m, store, dialogs)
    {
    }

    TranslatedWords translatedWords;
    WordSplit wordSplit;
    ItalianSearch italianSearch;
    EntryInsertion insertion;
    EntryCount entryCount;
};

} // namespace dictionary
