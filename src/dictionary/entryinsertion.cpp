#include "dictionary/entryinsertion.h"

#include "dictionary/dictionarystore.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "shared/textforms.h"

namespace dictionary {
namespace {

const QString errore = QStringLiteral("ERRORE");
const QString notInserted = QStringLiteral("\n\nLa voce non è stata inserita.");

// An entry appended after a last line without its line end would merge into it.
bool endsWithLineEnd(const Dictionary &d)
{
    const QByteArrayView bytes = d.bytes();
    return bytes.isEmpty() || bytes.back() == '\n' || bytes.back() == '\r';
}

} // namespace

EntryInsertion::EntryInsertion(shared::Modulo1 &m, DictionaryStore &store, platform::Dialogs &dialogs)
    : m(m)
    , m_store(store)
    , m_dialogs(dialogs)
{
}

const QString &EntryInsertion::text(int box) const
{
    return m_text[box - 1];
}

void EntryInsertion::setText(int box, const QString &text)
{
    m_text[box - 1] = text;
}

void EntryInsertion::close()
{
    m_open = false;
    m_changed();
}

void EntryInsertion::unload()
{
    if (m_open)
        close();
}

void EntryInsertion::Command8_Click()
{
    if (m.lineadisplay.isEmpty()) {
        m_dialogs.message(QStringLiteral("NON HAI SCRITTO NULLA !"), platform::Buttons::Ok,
                          platform::Icon::Question, 1, errore);
        return;
    }
    if (!m_open) {
        m_open = true;
        m_text[0].clear();
        m_text[1] = QStringLiteral("?");
        m_text[2] = QStringLiteral("?");
    }
    m_changed();
}

void EntryInsertion::Command2_Click()
{
    close();
}

bool EntryInsertion::storable(const QString &text)
{
    const qsizetype at = platform::firstUnencodable(text);
    if (at < 0)
        return true;
    const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    m_dialogs.message(QStringLiteral("Il carattere %1 non può essere scritto nel file dizio.txt.\n\n"
                                     "Sostituirlo con un altro carattere.")
                          .arg(text.mid(at, length)),
                      platform::Buttons::Ok, platform::Icon::Exclamation, 1, QStringLiteral("ATTENZIONE"));
    return false;
}

void EntryInsertion::Command1_Click()
{
    if (m_text[0].isEmpty()) {
        m_dialogs.message(QStringLiteral("NON HAI INSERITO NULLA !\n\nRIDIGITA IL TESTO"), platform::Buttons::Ok,
                          platform::Icon::Critical, 1, errore);
        return;
    }
    for (const QString &text : m_text) {
        if (text.contains(QLatin1Char('"'))) {
            m_dialogs.message(QStringLiteral("Non è possibile utilizzare le virgolette nella frase.\n\n"
                                             "Sostituirle con parentesi."),
                              platform::Buttons::Ok, platform::Icon::Exclamation, 1, QStringLiteral("ATTENZIONE"));
            return;
        }
    }
    for (const QString &text : m_text)
        if (!storable(text))
            return;
    // the modeless window outlives a clearing of the line
    if (m.lineadisplay.isEmpty()) {
        m_dialogs.message(QStringLiteral("NON HAI SCRITTO NULLA !"), platform::Buttons::Ok,
                          platform::Icon::Question, 1, errore);
        return;
    }
    if (!storable(m.lineadisplay))
        return;

    const auto d = m_store.read(shared::paths::dizio);
    if (!d->opened()) {
        // a missing dictionary is made by the append; one that cannot be read
        // could hide a duplicate or a half line, so it is left alone
        if (platform::fileExists(shared::paths::dizio)) {
            m_dialogs.message(d->error() + notInserted, platform::Buttons::Ok, platform::Icon::Critical, 1, errore);
            return;
        }
        if (append(false))
            close();
        return;
    }

    const QByteArray line = platform::toCp1252(m.lineadisplay).value();
    const qsizetype duplicate = d->findCodici(0, [&line](const char *codici, qsizetype size) {
        return QByteArrayView(codici, size) == QByteArrayView(line);
    });
    if (duplicate < d->size()) {
        m.camponote = d->field(duplicate, 3);
        m_dialogs.message(QStringLiteral("Questa parola esiste già !"), platform::Buttons::Ok, platform::Icon::None,
                          1, errore);
        close();
        return;
    }
    if (d->size() > 0)
        m.camponote = d->field(d->size() - 1, 3);

    // what follows a half entry, or a last field whose quote is still open,
    // would be read as the rest of it, never as an entry
    if (d->unfinishedAtEnd()) {
        m_dialogs.message(QStringLiteral("Il file %1 finisce con una voce incompleta, che inizia alla riga %2: una voce "
                                         "scritta dopo di essa non sarebbe più ritrovata.\n\nCompletare o togliere "
                                         "l'ultima voce del file, poi confermare di nuovo.")
                              .arg(shared::paths::dizio)
                              .arg(d->unfinishedLine()),
                          platform::Buttons::Ok, platform::Icon::Critical, 1, errore);
        return;
    }
    if (append(!endsWithLineEnd(*d)))
        close();
}

bool EntryInsertion::append(bool lineEndFirst)
{
    QByteArray bytes = lineEndFirst ? QByteArray("\r\n") : QByteArray();
    bytes += shared::rigavirgolettata(m.lineadisplay).value();
    for (const QString &text : m_text)
        bytes += shared::rigavirgolettata(text).value();
    QString error;
    if (!m_store.append(shared::paths::dizio, bytes, &error)) {
        m_dialogs.message(error + notInserted, platform::Buttons::Ok, platform::Icon::Critical, 1, errore);
        return false;
    }
    return true;
}

} // namespace dictionary
