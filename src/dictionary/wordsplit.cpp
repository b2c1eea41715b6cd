#include "dictionary/wordsplit.h"

#include "dictionary/dictionarystore.h"
#include "dictionary/entryreading.h"
#include "dictionary/entrysigns.h"
#include "dictionary/linewords.h"
#include "dictionary/translatedwords.h"
#include "dictionary/uppercase.h"
#include "platform/busypointer.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "signline/display.h"

#include <optional>

namespace dictionary {
namespace {

constexpr int signLength = 3;

// The bytes of the line's first characters that the code page holds: no
// candidate longer than that can stand in the file.
QByteArray encodableBytes(const QString &line)
{
    const qsizetype bad = platform::firstUnencodable(line);
    return platform::toCp1252(QStringView(line).left(bad < 0 ? line.size() : bad)).value_or(QByteArray());
}

} // namespace

WordSplit::WordSplit(shared::Modulo1 &m, signline::Display &display, DictionaryStore &store,
                     platform::Dialogs &dialogs, TranslatedWords &words)
    : m(m)
    , m_display(display)
    , m_store(store)
    , m_dialogs(dialogs)
    , m_words(words)
{
}

void WordSplit::traduzione()
{
    bool brokenEndTold = false;
    // the words of the line for one snapshot of the file, kept while the
    // split takes words off the line's front
    std::shared_ptr<const Dictionary> wordsOf;
    std::optional<LineWords> words;
    QString wordsLine;
    qsizetype taken = 0;
    for (;;) {
        std::optional<platform::BusyPointer> busy(std::in_place);
        const qsizetype length = m.lineadisplay.size();
        if (length == 0) {
            busy.reset();
            finish();
            return;
        }
        const auto d = m_store.read(shared::paths::dizio);
        if (!d->opened()) {
            busy.reset();
            reportUnreadable(m_dialogs, *d);
            return;
        }
        if (d != wordsOf || QStringView(wordsLine).mid(taken) != m.lineadisplay) {
            words.emplace(*d, encodableBytes(m.lineadisplay), length);
            wordsOf = d;
            wordsLine = m.lineadisplay;
            taken = 0;
        }

        // longest beginning first; a length that is no multiple of three stops above zero
        const auto lookup = [&](qsizetype n) { return words->first(taken, n); };
        qsizetype n = length;
        qsizetype word = lookup(n);
        while (word < 0 && n > signLength) {
            n -= signLength;
            word = lookup(n);
        }
        // each candidate that is no word has read the file to its end
        const bool readToEnd = word < 0 || n < length;
        if (readToEnd && d->brokenAtEnd() && !brokenEndTold) {
            busy.reset();
            reportBrokenEnd(m_dialogs, shared::paths::dizio);
            brokenEndTold = true;
        }
        if (word < 0) {
            readThroughEnd(*d, m, [&](qsizetype i) { readUpper(*d, i); });
            busy.reset();
            finish();
            return;
        }
        readUpper(*d, word);
        showEntrySigns(m_display, m.dirgeroglifici, m.lineadisplay.left(n), EntryShown::WordOfLine);
        busy.reset();

        const auto answer = m_dialogs.message(QStringLiteral("1 - ") + m.campoitaliano + QStringLiteral("\n\n")
                                                  + m.campotraslitterazione + QStringLiteral("\n\n") + m.camponote,
                                              platform::Buttons::OkCancel, platform::Icon::Information, 1,
                                              QStringLiteral("traduzione:"));
        if (answer != platform::Answer::Ok)
            return;
        m_words.add(m.campoitaliano);
        m.lineadisplay = m.lineadisplay.mid(n);
        taken += n;
    }
}

void WordSplit::readUpper(const Dictionary &d, qsizetype i)
{
    leggivoce(d, i, m);
    m.campoitaliano = maiuscolo(m.campoitaliano);
}

void WordSplit::finish()
{
    m_display.clearAll();
    m_display.clearBorders();
    m.posinserimento = shared::word(m.cursore * 3);
}

} // namespace dictionary
