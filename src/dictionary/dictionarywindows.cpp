#include "dictionary/dictionarywindows.h"

#include "dictionary/form4.h"
#include "dictionary/inserimento.h"
#include "dictionary/insertion.h"
#include "dictionary/italiano.h"
#include "dictionary/italiansearch.h"
#include "dictionary/translatedwords.h"

namespace dictionary {
namespace {

// Shows the window of an open state, making it first; destroys that of a closed
// one. A window shown again comes to the front, as a form's Show brings it.
template <typename Window, typename State>
void follow(QPointer<Window> &window, State &state, bool open, bool toFront)
{
    if (!open) {
        if (window) {
            window->hide();
            window->deleteLater();
            window.clear();
        }
        return;
    }
    if (!window)
        window = new Window(state);
    window->refresh();
    if (toFront || !window->isVisible()) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

} // namespace

DictionaryWindows::DictionaryWindows(TranslatedWords &words, ItalianSearch &search, Insertion &insertion)
    : m_words(words)
    , m_search(search)
    , m_insertion(insertion)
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
    delete m_form4;
    delete m_italiano;
    delete m_inserimento;
}

Form4 *DictionaryWindows::form4() const
{
    return m_form4;
}

Italiano *DictionaryWindows::italiano() const
{
    return m_italiano;
}

Inserimento *DictionaryWindows::inserimento() const
{
    return m_inserimento;
}

void DictionaryWindows::syncForm4()
{
    // "OK" only hides the window: its list lives on in the state
    if (m_form4 && m_words.loaded() && !m_words.visible()) {
        m_form4->refresh();
        m_form4->hide();
        return;
    }
    // a word the split adds while the list is shown leaves it where it is
    const bool shownAgain = m_words.timesShown() != m_form4Shown;
    m_form4Shown = m_words.timesShown();
    follow(m_form4, m_words, m_words.visible(), shownAgain);
}

void DictionaryWindows::syncItaliano()
{
    // every change of an open italiano comes from a "Ricerca" that shows it
    follow(m_italiano, m_search, m_search.open(), true);
}

void DictionaryWindows::syncInserimento()
{
    // every change of an open Inserimento comes from a Command8 that shows it
    follow(m_inserimento, m_insertion, m_insertion.open(), true);
}

} // namespace dictionary
