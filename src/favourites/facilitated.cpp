#include "favourites/facilitated.h"

#include "dictionary/dictionarystore.h"
#include "dictionary/entryreading.h"
#include "favourites/bar.h"
#include "favourites/entries.h"
#include "platform/beep.h"
#include "platform/cp1252.h"
#include "platform/picture.h"
#include "shared/modulo1.h"
#include "shared/signpicture.h"
#include "signline/undosnapshot.h"

#include <algorithm>
#include <cstring>

namespace favourites {

Facilitated::Facilitated(shared::Modulo1 &m, Bar &bar, platform::Dialogs &dialogs,
                         dictionary::DictionaryStore &store, Insertion inserisci)
    : m(m)
    , m_bar(bar)
    , m_dialogs(dialogs)
    , m_store(store)
    , m_inserisci(std::move(inserisci))
{
}

void Facilitated::facilitato_Click()
{
    m.inserimentofacilitato = true;
    clearSuggestions();
    platform::beep();
}

void Facilitated::normale_Click()
{
    m.inserimentofacilitato = false;
}

bool Facilitated::insert(QString &code, int16_t &pos)
{
    const qsizetype before = m.lineadisplay.size();
    m_inserisci(code, pos);
    return m.lineadisplay.size() > before;
}

void Facilitated::step(QString &code, int16_t &pos)
{
    // a sign whose picture could not be drawn is not on the line: nothing follows it
    offer(insert(code, pos) ? code : QString());
}

void Facilitated::suggestionClick(int k)
{
    if (k < 0 || k >= barButtons)
        return;
    // the sign the button shows; a favourite's path gives its code
    QString sign = signCodeOf(m_bar.Cmd[k].value);
    if (sign.isEmpty()) {
        platform::beep();
        return;
    }
    // drawn after the signs already on the line, scrolling past the twelfth cell;
    // one that could not be drawn is not taken into the word
    if (!insert(sign, m.posinserimento))
        return;
    m.codicecorrente += sign;
    for (int i = 0; i < barButtons; ++i)
        m.listapreferiti[i].clear();
    signline::writeUndoSnapshot({m.lineadisplay, m.cursore, m.offsetdisplay, m.posinserimento});
    offer(m.codicecorrente);
}

void Facilitated::clearSuggestions()
{
    for (int i = 0; i < barButtons; ++i)
        m_bar.clear(i);
    m.numsuggerimenti = 0;
}

void Facilitated::offer(const QString &word)
{
    clearSuggestions();
    if (word.isEmpty())
        return; // no sign typed, none follows
    const auto d = m_store.read();
    if (!d->opened()) {
        dictionary::reportUnreadable(m_dialogs, *d);
        return;
    }
    const auto bytes = platform::toCp1252(word);
    if (!bytes)
        return;
    const char *const w = bytes->constData();
    const qsizetype length = bytes->size();
    const auto follows = [w, length](const char *codici, qsizetype size) {
        return size > length && std::memcmp(codici, w, size_t(length)) == 0;
    };

    int n = 0;
    qsizetype stoppedAt = -1;
    for (qsizetype i = d->findCodici(0, follows); i < d->size(); i = d->findCodici(i + 1, follows)) {
        // the sign that follows the word in this entry
        const QByteArrayView codici = d->codiciBytes(i);
        const QString c = platform::fromCp1252(codici.sliced(length, std::min<qsizetype>(3, codici.size() - length)));
        ++n;
        m.listapreferiti[n] = c;
        // only a repeat of the suggestion just before is dropped; its entry keeps c
        if (n > 1 && m_bar.Cmd[n - 2].tooltip == c) {
            --n;
            continue;
        }
        BarButton &button = m_bar.Cmd[n - 1];
        m_bar.set(n - 1, c, platform::loadPicture(shared::immaginesegno(m.dirgeroglifici, c)));
        button.tooltip = c;
        button.visible = true;
        if (n == barButtons) {
            stoppedAt = i;
            break;
        }
    }
    m.numsuggerimenti = shared::word(n);
    // the fields hold the entry read last, as the entry-by-entry reading leaves them
    if (stoppedAt >= 0)
        dictionary::leggivoce(*d, stoppedAt, m);
    else
        dictionary::readThroughEnd(*d, m, [&](qsizetype i) { dictionary::leggivoce(*d, i, m); });
}

} // namespace favourites
