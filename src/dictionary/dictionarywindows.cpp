#include "dictionary/dictionarywindows.h"

#include "dictionary/form4.h"
#include "dictionary/inserimento.h"
#include "dictionary/insertion.h"
#include "dictionary/italiano.h"
#include "dictionary/italiansearch.h"
#include "dictionary/translatedwords.h"

namespace dictionary {
namespace {

// Shows the window of an open state, making it first; destroys that of a closed one.
template <typename Window, typename State>
void follow(QPointer<Window> &window, State &state, bool open)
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
    if (!window->isVisible()) {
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
    follow(m_form4, m_words, m_words.visible());
}

void DictionaryWindows::syncItaliano()
{
    follow(m_italiano, m_search, m_search.open());
}

void DictionaryWindows::syncInserimento()
{
    follow(m_inserimento, m_insertion, m_insertion.open());
}

} // namespace dictionary
