#include "dictionary/dictionarystore.h"

#include "platform/cp1252.h"
#include "platform/drives.h"

#include <QDateTime>
#include <QFile>

#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace dictionary {
namespace {

bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

// The field reading of shared::FieldReader, rule for rule, over raw bytes with
// memchr for quoted fields: a dictionary is almost only quoted fields.
class FastFields
{
public:
    FastFields(const char *bytes, qsizetype size) : m_b(bytes), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }

    // false when the file is at its end (the read past the end).
    bool next(qsizetype &start, qsizetype &length)
    {
        if (m_pos >= m_size)
            return false;
        while (m_pos < m_size && (m_b[m_pos] == ' ' || m_b[m_pos] == '\t'))
            ++m_pos;
        if (m_pos < m_size && m_b[m_pos] == '"') {
            start = m_pos + 1;
            const void *quote = std::memchr(m_b + start, '"', size_t(m_size - start));
            const qsizetype end = quote ? static_cast<const char *>(quote) - m_b : m_size;
            length = end - start;
            m_pos = end < m_size ? end + 1 : end;
            while (m_pos < m_size && !isSeparator(m_b[m_pos]))
                ++m_pos;
        } else {
            start = m_pos;
            while (m_pos < m_size && !isSeparator(m_b[m_pos]))
                ++m_pos;
            qsizetype end = m_pos;
            while (end > start && (m_b[end - 1] == ' ' || m_b[end - 1] == '\t'))
                --end;
            length = end - start;
        }
        consumeSeparator();
        return true;
    }

private:
    void consumeSeparator()
    {
        if (m_pos >= m_size)
            return;
        const char c = m_b[m_pos];
        if (c == ',' || c == '\n') {
            ++m_pos;
        } else if (c == '\r') {
            ++m_pos;
            if (m_pos < m_size && m_b[m_pos] == '\n')
                ++m_pos;
        }
    }

    const char *m_b;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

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
    FastFields fields(d->m_bytes.constData(), d->m_bytes.size());
    // an entry the program writes takes some 60 bytes; a guess spares most regrowths
    const size_t guess = size_t(d->m_bytes.size() / 48 + 1);
    d->m_codici.reserve(guess);
    d->m_rest.reserve(guess);
    while (!fields.atEnd()) {
        std::array<Range, 4> entry;
        int read = 0;
        for (; read < 4; ++read) {
            qsizetype start = 0, length = 0;
            if (!fields.next(start, length))
                break;
            entry[size_t(read)] = {quint32(start), quint32(length)};
        }
        if (read < 4) {
            d->m_brokenFields = read;
            std::copy(entry.begin(), entry.begin() + 3, d->m_broken.begin());
            break;
        }
        d->m_codici.push_back(entry[0]);
        d->m_rest.push_back({entry[1], entry[2], entry[3]});
    }
    d->m_codici.shrink_to_fit();
    d->m_rest.shrink_to_fit();
    return d;
}

std::shared_ptr<const Dictionary> Dictionary::failed(int number, const QString &error)
{
    auto d = std::make_shared<Dictionary>();
    d->m_errorNumber = number;
    d->m_error = error;
    return d;
}

QByteArrayView Dictionary::fieldBytes(qsizetype i, int f) const
{
    if (f == 0)
        return codiciBytes(i);
    return view(m_rest[size_t(i)][size_t(f - 1)]);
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
    return platform::fromCp1252(view(m_broken[size_t(f)]));
}

qsizetype Dictionary::memoryUsed() const
{
    return qsizetype(sizeof(Dictionary)) + m_bytes.capacity() + qsizetype(m_codici.capacity() * sizeof(Range))
        + qsizetype(m_rest.capacity() * sizeof(m_rest[0]));
}

std::shared_ptr<const Dictionary> DictionaryStore::read(const QString &windowsPath)
{
    const auto host = platform::resolve(windowsPath);
    if (!host)
        return Dictionary::failed(Dictionary::fileNotFound, fileError(Dictionary::fileNotFound, windowsPath));
    QFile file(*host);
    if (!file.open(QIODevice::ReadOnly)) {
        const int number = file.exists() ? Dictionary::accessError : Dictionary::fileNotFound;
        return Dictionary::failed(number, fileError(number, windowsPath));
    }
    struct stat st;
    if (::fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode))
        return Dictionary::failed(Dictionary::accessError, fileError(Dictionary::accessError, windowsPath));
    const Identity identity{qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                            qint64(st.st_mtim.tv_nsec)};
    const bool same = m_cached && *host == m_host && identity == m_identity;
    if (same && !m_racy)
        return m_cached;

    const qint64 readAt = QDateTime::currentSecsSinceEpoch();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Dictionary::failed(Dictionary::accessError, fileError(Dictionary::accessError, windowsPath));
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
