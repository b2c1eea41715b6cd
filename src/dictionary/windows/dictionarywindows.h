#pragma once
#include "dictionary/windows/form4.h"
#include "dictionary/windows/inserimento.h"
#include "dictionary/windows/italiano.h"
#include "ui/singlewindow.h"

namespace dictionary {

class EntryInsertion;
class ItalianSearch;
class TranslatedWords;

// The dictionary's three windows, each made when its state first shows it and
// destroyed when its state closes it; they redraw whenever their state changes.
class DictionaryWindows
{
public:
    // run: how italiano runs its handlers, which draw on Form1
    DictionaryWindows(TranslatedWords &words, ItalianSearch &search, EntryInsertion &insertion,
                      Italiano::Runner run);
    ~DictionaryWindows();
    DictionaryWindows(const DictionaryWindows &) = delete;
    DictionaryWindows &operator=(const DictionaryWindows &) = delete;

    // The open windows, null for one not made.
    Form4 *form4() const;
    Italiano *italiano() const;
    Inserimento *inserimento() const;

private:
    void syncForm4();
    void syncItaliano();
    void syncInserimento();

    TranslatedWords &m_words;
    ItalianSearch &m_search;
    EntryInsertion &m_insertion;
    ui::SingleWindow<Form4> m_form4;
    ui::SingleWindow<Italiano> m_italiano;
    ui::SingleWindow<Inserimento> m_inserimento;
    int m_form4Shown = 0; // the showings of the list that Form4 has followed
};

} // namespace dictionary
