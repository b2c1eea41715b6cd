#pragma once
#include "platform/fileidentity.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

namespace dictionary {

// One entry of the dictionary, in the order of its four fields.
struct Voce
{
    QString codici, significato, traslitterazione, note;
};

// The dictionary file parsed whole. Entries are kept as byte ranges into the
// file's bytes and decoded on demand.
class Dictionary
{
public:
    // Error numbers, as the error box of the search shows them.
    static constexpr int fileNotFound = 53;
    static constexpr int inputPastEnd = 62;
    static constexpr int accessError = 75;

    // The file's entries, as the field reading takes them four at a time.
    static std::shared_ptr<const Dictionary> parse(QByteArrayView bytes);
    // A file that cannot be read: number is fileNotFound or accessError.
    static std::shared_ptr<const Dictionary> failed(int number, const QString &error);

    bool opened() const { return m_opened; } // false: missing or unreadable (error() names the file)
    QString error() const { return m_error; }
    int errorNumber() const { return m_errorNumber; } // 0 while opened

    qsizetype size() const { return m_count; } // complete entries, file order
    QByteArrayView codiciBytes(qsizetype i) const
    {
        const Entry &e = m_entries[i];
        return QByteArrayView(m_base + e.codiciStart, codiciSize(i, e));
    }
    // The length of the longest codici: no longer text can be one.
    qsizetype longestCodici() const { return m_longestCodici; }
    QByteArrayView fieldBytes(qsizetype i, int f) const;
    Voce voce(qsizetype i) const;
    // The first entry at `from` or after it whose codici pass test(bytes, size); size() when none does.
    template <typename Test>
    qsizetype findCodici(qsizetype from, Test &&test) const
    {
        const char *const base = m_base;
        const Entry *const entries = m_entries;
        const qsizetype count = m_count;
        for (qsizetype i = from; i < count; ++i)
            if (test(base + entries[i].codiciStart, codiciSize(i, entries[i])))
                return i;
        return count;
    }
    // The file's bytes, into which the views above point.
    QByteArrayView bytes() const { return QByteArrayView(m_base, m_byteCount); }
    QString field(qsizetype i, int f) const; // f = 0..3

    // The file ends inside an entry: the entry-by-entry reading fails after size() entries.
    bool brokenAtEnd() const { return m_brokenFields >= 0; }
    int brokenFields() const { return m_brokenFields < 0 ? 0 : m_brokenFields; } // read before the failure (0..3)
    QString brokenField(int f) const;
    // The file ends inside an entry, or in a last field whose closing quote is
    // missing: whatever is appended would be read as the rest of that entry.
    bool unfinishedAtEnd() const { return brokenAtEnd() || m_quoteOpenAtEnd; }
    // The line (from 1) at which that unfinished entry begins.
    qsizetype unfinishedLine() const;

private:
    friend class DictionaryStore;
    // An entry: its codici, and where the reading of its second field begins,
    // so many bytes past them; the other three fields are read again from
    // there, on demand. Eight bytes, for millions of entries: one whose codici
    // or gap is too long for its bits is kept aside, whole.
    struct Entry
    {
        quint32 codiciStart = 0;
        quint32 packed = 0; // the codici's length in the low 24 bits, the gap in the high 8
    };
    static constexpr quint32 keptAside = 0xFFFFFF; // as the codici's length
    struct LongEntry
    {
        qsizetype index = 0;
        quint32 codiciSize = 0;
        quint32 restStart = 0;
    };
    qsizetype codiciSize(qsizetype i, const Entry &e) const
    {
        const quint32 size = e.packed & keptAside;
        if (size == keptAside) [[unlikely]]
            return longEntry(i).codiciSize;
        return size;
    }
    const LongEntry &longEntry(qsizetype i) const;
    quint32 restStart(qsizetype i) const;
    // The memory of the bytes and the entries. A snapshot the store makes by
    // appending shares it with the one it grew from: each sees its own first
    // bytes and entries only, and nothing is ever written over them.
    struct Storage;
    static std::shared_ptr<const Dictionary> parse(std::shared_ptr<Storage> storage);
    // Reads the entries from byte `from`, where an entry begins, to the end of
    // the bytes held; false when the room for entries is full and may not grow.
    bool parseFrom(qsizetype from, bool mayGrow);
    // This snapshot with `bytes` appended, parsed on from its end; nothing
    // where that could read otherwise than the whole file read afresh.
    std::shared_ptr<const Dictionary> extended(QByteArrayView bytes) const;
    // Field `f` (counted from 0) of the fields that begin at byte `from`, read again.
    QByteArrayView fieldFrom(quint32 from, int f) const;

    std::shared_ptr<Storage> m_storage;
    const char *m_base = nullptr;
    qsizetype m_byteCount = 0;
    const Entry *m_entries = nullptr;
    qsizetype m_count = 0;
    qsizetype m_longestCodici = 0;
    // the last field ended at a line end it took, or there are no bytes: what
    // is appended reads on from here as it would in the whole file
    bool m_endsClean = false;
    quint32 m_brokenStart = 0; // where the unfinished entry begins
    int m_brokenFields = -1;
    bool m_quoteOpenAtEnd = false;
    bool m_opened = false;
    QString m_error;
    int m_errorNumber = 0;
};

// Every reader of the dictionary goes through the store, which reads the
// file whole and parses it only when it has changed.
class DictionaryStore
{
public:
    // Parsed entries of the file; reused while its size, modification time and inode are unchanged.
    std::shared_ptr<const Dictionary> read(const QString &windowsPath = shared::paths::dizio);

    // Appends `bytes` to the file through the platform's checked append. When
    // the file was the one last read and grew by just these bytes, the store
    // parses only them, without reading the file again.
    bool append(const QString &windowsPath, const QByteArray &bytes, QString *error);

private:
    static std::optional<platform::FileIdentity> identityOf(const QString &host);

    QString m_host;
    platform::FileIdentity m_identity;
    // The file was modified so shortly before it was read that a later write
    // may keep its time stamp: its bytes are compared at the next read.
    bool m_racy = false;
    std::shared_ptr<const Dictionary> m_cached;
};

// Leaves campoitaliano/campotraslitterazione/camponote as leggivoce does after reading entry i.
void leggivoce(const Dictionary &d, qsizetype i, shared::Modulo1 &m);
// Leaves them as the failed leggivoce leaves them at an entry the file cuts short.
void leggivoceInterrotta(const Dictionary &d, shared::Modulo1 &m);

} // namespace dictionary
