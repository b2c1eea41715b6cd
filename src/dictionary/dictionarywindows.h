#pragma once
#include <QPointer>

namespace dictionary {

class Form4;
class Inserimento;
class Insertion;
class ItalianSearch;
class Italiano;
class TranslatedWords;

// The dictionary's three windows, each made when its state first shows it and
// destroyed when its state closes it; they redraw whenever their state changes.
class DictionaryWindows
{
public:
    DictionaryWindows(TranslatedWords &words, ItalianSearch &search, Insertion &insertion);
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
    Insertion &m_insertion;
    QPointer<Form4> m_form4;
    QPointer<Italiano> m_italiano;
    QPointer<Inserimento> m_inserimento;
    int m_form4Shown = 0; // the showings of the list that Form4 has followed
};

} // namespace dictionary
