#include "dictionary/dictionarystore.h"

#include "dictionary/entryfields.h"
#include "platform/cp1252.h"
#include "platform/drives.h"
#include "platform/regularfile.h"

#include <QDateTime>

#include <limits>

namespace dictionary {
namespace {

QString fileError(int number, const QString &path)
{
    if (number == Dictionary::fileNotFound)
        return QStringLiteral("Impossibile trovare il file %1").arg(path);
    return QStringLiteral("Errore di accesso al file %1").arg(path);
}

} // namespace

std::shared_ptr<const Dictionary> Dictionary::parse(QByteArray bytes)
{
    auto d = std::make_shared<Dictionary>();
    d->m_opened = true;
    if (bytes.size() > qsizetype(std::numeric_limits<quint32>::max())) {
        d->m_opened = false;
        d->m_errorNumber = accessError;
        d->m_error = QStringLiteral("Il file del dizionario è troppo grande per essere letto");
        return d;
    }
    d->m_bytes = std::move(bytes);
    // the first entries tell how long an entry is, and so how many to expect
    constexpr size_t sample = 1024;
    d->m_entries.reserve(sample);
    entryfields::FastFields fields(d->m_bytes.constData(), d->m_bytes.size());
    qsizetype entryStart = 0;
    while (!fields.atEnd()) {
        entryStart = fields.position();
        qsizetype start = 0, length = 0, unused = 0;
        fields.next(start, length); // not at the end, so there is a field
        const qsizetype restStart = fields.position();
        int read = 1;
        while (read < 4 && fields.next(unused, unused))
            ++read;
        if (read < 4) {
            d->m_brokenStart = quint32(entryStart);
            d->m_brokenFields = read;
            break;
        }
        d->m_entries.push_back({quint32(start), quint32(length), quint32(restStart)});
        d->m_longestCodici = std::max(d->m_longestCodici, length);
        if (d->m_entries.size() == sample) {
            const double perEntry = double(fields.position()) / double(sample);
            const size_t expected = size_t(double(d->m_bytes.size()) / perEntry * 1.05) + sample;
            d->m_entries.reserve(expected);
        }
    }
    if (!d->brokenAtEnd() && fields.quoteOpen()) {
        d->m_quoteOpenAtEnd = true;
        d->m_brokenStart = quint32(entryStart);
    }
    if (d->m_entries.capacity() > d->m_entries.size() + d->m_entries.size() / 4 + sample)
        d->m_entries.shrink_to_fit();
    return d;
}

std::shared_ptr<const Dictionary> Dictionary::failed(int number, const QString &error)
{
    auto d = std::make_shared<Dictionary>();
    d->m_errorNumber = number;
    d->m_error = error;
    return d;
}

QByteArrayView Dictionary::fieldFrom(quint32 from, int f) const
{
    entryfields::FastFields fields(m_bytes.constData(), m_bytes.size(), from);
    qsizetype start = 0, length = 0;
    for (int k = 0; k <= f; ++k)
        if (!fields.next(start, length))
            return {};
    return QByteArrayView(m_bytes.constData() + start, length);
}

QByteArrayView Dictionary::fieldBytes(qsizetype i, int f) const
{
    if (f == 0)
        return codiciBytes(i);
    return fieldFrom(m_entries[size_t(i)].restStart, f - 1);
}

QString Dictionary::field(qsizetype i, int f) const
{
    return platform::fromCp1252(fieldBytes(i, f));
}

Voce Dictionary::voce(qsizetype i) const
{
    return {field(i, 0), field(i, 1), field(i, 2), field(i, 3)};
}

QString Dictionary::brokenField(int f) const
{
    if (f < 0 || f >= brokenFields())
        return {};
    return platform::fromCp1252(fieldFrom(m_brokenStart, f));
}

qsizetype Dictionary::unfinishedLine() const
{
    if (!unfinishedAtEnd())
        return 0;
    // line ends as the field reading takes them: CR LF, a lone LF, a lone CR
    const char *const bytes = m_bytes.constData();
    qsizetype line = 1;
    for (quint32 i = 0; i < m_brokenStart; ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && bytes[i + 1] != '\n'))
            ++line;
    return line;
}

std::shared_ptr<const Dictionary> DictionaryStore::read(const QString &windowsPath)
{
    const auto host = platform::resolve(windowsPath);
    if (!host)
        return Dictionary::failed(Dictionary::fileNotFound, fileError(Dictionary::fileNotFound, windowsPath));
    platform::RegularFile file(*host);
    if (!file.isOpen()) {
        const int number = file.missing() ? Dictionary::fileNotFound : Dictionary::accessError;
        return Dictionary::failed(number, fileError(number, windowsPath));
    }
    const auto identity = platform::FileIdentity::of(file.status());
    const bool same = m_cached && *host == m_host && identity == m_identity;
    if (same && !m_racy)
        return m_cached;

    const qint64 readAt = QDateTime::currentSecsSinceEpoch();
    auto read = file.readAll();
    if (!read)
        return Dictionary::failed(Dictionary::accessError, fileError(Dictionary::accessError, windowsPath));
    QByteArray bytes = std::move(*read);
    // coarse file-system clocks: a write within the same tick as the stamp can keep it
    m_racy = identity.mtimeSec + 2 >= readAt;
    if (same && bytes == m_cached->m_bytes)
        return m_cached;
    m_host = *host;
    m_identity = identity;
    m_cached = Dictionary::parse(std::move(bytes));
    return m_cached;
}

void leggivoce(const Dictionary &d, qsizetype i, shared::Modulo1 &m)
{
    m.campoitaliano = d.field(i, 1);
    m.campotraslitterazione = d.field(i, 2);
    m.camponote = d.field(i, 3);
}

void leggivoceInterrotta(const Dictionary &d, shared::Modulo1 &m)
{
    if (d.brokenFields() > 1)
        m.campoitaliano = d.brokenField(1);
    if (d.brokenFields() > 2)
        m.campotraslitterazione = d.brokenField(2);
}

} // namespace dictionary
