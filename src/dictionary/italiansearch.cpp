#include "dictionary/italiansearch.h"

#include "dictionary/dictionarystore.h"
#include "dictionary/entryreading.h"
#include "dictionary/entrysigns.h"
#include "dictionary/searchboxes.h"
#include "dictionary/uppercase.h"
#include "platform/busypointer.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "signline/display.h"

#include <optional>

namespace dictionary {

ItalianSearch::ItalianSearch(shared::Modulo1 &m, signline::Display &display, DictionaryStore &store,
                             platform::Dialogs &dialogs)
    : m(m)
    , m_display(display)
    , m_store(store)
    , m_dialogs(dialogs)
{
}

std::shared_ptr<const Dictionary> ItalianSearch::dictionary()
{
    auto d = m_store.read(shared::paths::dizio);
    if (d->opened())
        return d;
    reportUnreadable(m_dialogs, *d);
    return nullptr;
}

QString ItalianSearch::combo1Item(qsizetype i) const
{
    return m_combo1.item(i);
}

void ItalianSearch::start()
{
    m_combo1.clear();
    m_text.clear();
    ++m_revision;
    m_open = true;
    m_changed();
    it();
}

void ItalianSearch::it()
{
    std::shared_ptr<const Dictionary> d;
    {
        platform::BusyPointer busy;
        d = m_store.read(shared::paths::dizio);
        if (d->opened()) {
            m_combo1.build(*d);
            ++m_revision;
            readThroughEnd(*d, m, [&](qsizetype i) { leggivoce(*d, i, m); });
        }
    }
    m_changed();
    if (!d->opened())
        reportUnreadable(m_dialogs, *d);
    else if (d->brokenAtEnd())
        reportBrokenEnd(m_dialogs, shared::paths::dizio);
}

void ItalianSearch::showHit(const QString &codici)
{
    showEntrySigns(m_display, m.dirgeroglifici, codici);
}

bool ItalianSearch::continua()
{
    return m_dialogs.message(QStringLiteral("Continua la ricerca"), platform::Buttons::OkCancel,
                             platform::Icon::Exclamation, 1, QStringLiteral("Ricerca italiano-geroglifico"))
        == platform::Answer::Ok;
}

void ItalianSearch::Command1_Click()
{
    const auto d = dictionary();
    if (!d)
        return;
    // compared as the file holds it; a word the file cannot hold is in no entry
    const std::optional<QByteArray> word = platform::toCp1252(m_text);
    for (qsizetype i = 0; i < d->size(); ++i) {
        if (!word || d->fieldBytes(i, 1) != QByteArrayView(*word))
            continue;
        leggivoce(*d, i, m);
        m.codicecorrente = d->field(i, 0);
        showHit(m.codicecorrente);
        traduzioneBox(m_dialogs, m);
        if (!continua())
            return;
    }
    readThroughEnd(*d, m, [&](qsizetype i) { leggivoce(*d, i, m); });
    if (d->brokenAtEnd())
        reportBrokenEnd(m_dialogs, shared::paths::dizio);
}

void ItalianSearch::combo1_DblClick()
{
    Command1_Click();
}

void ItalianSearch::Command2_Click()
{
    m_open = false;
    // the list goes with the window
    m_combo1.clear();
    ++m_revision;
    m_changed();
}

void ItalianSearch::unload()
{
    if (m_open)
        Command2_Click();
}

void ItalianSearch::Command3_Click()
{
    const auto answer = m_dialogs.input(QStringLiteral("Ricerca la parola"), QStringLiteral("CERCA"));
    // Cancel asks for nothing
    if (!answer)
        return;
    // the upper case of a meaning stays within the code page: a word outside it is in none
    const std::optional<QByteArray> word = platform::toCp1252(maiuscolo(*answer));
    const auto d = dictionary();
    if (!d)
        return;
    for (qsizetype i = 0; i < d->size(); ++i) {
        const QByteArrayView meaning = d->fieldBytes(i, 1);
        // an empty word is in every meaning but an empty one
        if (meaning.isEmpty() || !word || !containsUpper(meaning, *word))
            continue;
        readUpper(*d, i);
        showHit(m.codicecorrente);
        traduzioneBox(m_dialogs, m);
        if (!continua())
            return;
    }
    readThroughEnd(*d, m, [&](qsizetype i) { readUpper(*d, i); });
    if (d->brokenAtEnd())
        reportBrokenEnd(m_dialogs, shared::paths::dizio);
    m_dialogs.message(QStringLiteral("Fine ricerca !"), platform::Buttons::Ok, platform::Icon::Exclamation, 1,
                      QStringLiteral("SISTEMA:"));
    m_display.clearAll();
}

void ItalianSearch::readUpper(const Dictionary &d, qsizetype i)
{
    leggivoce(d, i, m);
    m.codicecorrente = maiuscolo(d.field(i, 0));
    m.campoitaliano = maiuscolo(m.campoitaliano);
    m.campotraslitterazione = maiuscolo(m.campotraslitterazione);
    m.camponote = maiuscolo(m.camponote);
}

} // namespace dictionary
