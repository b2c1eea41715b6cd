#include "dictionary/windows/dictionarywindows.h"

#include "dictionary/entryinsertion.h"
#include "dictionary/italiansearch.h"
#include "dictionary/translatedwords.h"

namespace dictionary {

DictionaryWindows::DictionaryWindows(TranslatedWords &words, ItalianSearch &search, EntryInsertion &insertion,
                                     Italiano::Runner run)
    : m_words(words)
    , m_search(search)
    , m_insertion(insertion)
    , m_form4([&words] { return new Form4(words); })
    , m_italiano([&search, run = std::move(run)] { return new Italiano(search, run); })
    , m_inserimento([&insertion] { return new Inserimento(insertion); })
{
    m_words.setChanged([this] { syncForm4(); });
    m_search.setChanged([this] { syncItaliano(); });
    m_insertion.setChanged([this] { syncInserimento(); });
}

DictionaryWindows::~DictionaryWindows()
{
    m_words.setChanged({});
    m_search.setChanged({});
    m_insertion.setChanged({});
}

Form4 *DictionaryWindows::form4() const
{
    return m_form4.ifLoaded();
}

Italiano *DictionaryWindows::italiano() const
{
    return m_italiano.ifLoaded();
}

Inserimento *DictionaryWindows::inserimento() const
{
    return m_inserimento.ifLoaded();
}

void DictionaryWindows::syncForm4()
{
    // "OK" only hides the window: its list lives on in the state
    if (Form4 *form4 = m_form4.ifLoaded(); form4 && m_words.loaded() && !m_words.visible()) {
        form4->refresh();
        form4->hide();
        return;
    }
    // a word the split adds while the list is shown leaves it where it is
    const bool shownAgain = m_words.timesShown() != m_form4Shown;
    m_form4Shown = m_words.timesShown();
    ui::follow(m_form4, m_words.visible(), shownAgain);
}

void DictionaryWindows::syncItaliano()
{
    // every change of an open italiano comes from a "Ricerca" that shows it
    ui::follow(m_italiano, m_search.open(), true);
}

void DictionaryWindows::syncInserimento()
{
    // every change of an open Inserimento comes from a Command8 that shows it
    ui::follow(m_inserimento, m_insertion.open(), true);
}

} // namespace dictionary
