/*
 * Turns the dictionary file into snapshots that hold entries as offsets into its raw bytes,
 * decoded from cp1252 when a field is asked for. A read returns the cached snapshot while the
 * file's identity holds, comparing the bytes too when the time stamp is too fresh to rely on;
 * otherwise it loads the file into a Storage and parses it. An append writes the file first, then
 * tries to parse just the new tail into the same Storage. Snapshots can therefore share buffers,
 * which may be added to past their counts but not moved or overwritten.
 */
#include "dictionary/dictionarystore.h"

#include "dictionary/entryfields.h"
#include "platform/cp1252.h"
#include "platform/drives.h"
#include "platform/largebuffer.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>
#include <sys/stat.h>

namespace dictionary {
namespace {

QString fileError(int number, const QString &path)
{
    if (number == Dictionary::fileNotFound)
        return QStringLiteral("Impossibile trovare il file %1").arg(path);
    return QStringLiteral("Errore di accesso al file %1").arg(path);
}

} // namespace

struct Dictionary::Storage
{
    platform::LargeBuffer bytes;
    qsizetype byteCount = 0; // in use by the newest snapshot
    platform::LargeBuffer entries;
    qsizetype entryCount = 0;
    std::vector<LongEntry> longEntries; // by index

    // Entry `index`, kept aside; what stands for it among the others.
    [[gnu::noinline, gnu::cold]] Entry keepAside(qsizetype index, const entryfields::EntryProgress &p)
    {
        // parseFrom hands in rising indices, so the list stays sorted, as the binary search in
        // longEntry() needs.
        longEntries.push_back({index, quint32(p.codiciLength), quint32(p.restStart)});
        return {quint32(p.codiciStart), keptAside};
    }

    Entry *entryData() const { return reinterpret_cast<Entry *>(entries.data()); }
    qsizetype entryRoom() const { return qsizetype(entries.capacity() / sizeof(Entry)); }
    // Room for `count` entries, those held kept; false without memory.
    bool growEntries(qsizetype count)
    {
        // Copies the first entryCount entries, so the caller must bring that count up to date
        // before the call. On failure the old buffer stays in place.
        platform::LargeBuffer more(size_t(count) * sizeof(Entry));
        if (more.isNull())
            return false;
        if (entryCount > 0)
            std::memcpy(more.data(), entries.data(), size_t(entryCount) * sizeof(Entry));
        entries = std::move(more);
        return true;
    }
};

namespace {

// The room kept past a file's bytes for the entries the store appends.
qsizetype withRoom(qsizetype bytes)
{
    // The 1/32 share outgrows 64 KiB only above 2 MiB: a 1 MiB file gets 64 KiB extra, a 64 MiB
    // file 2 MiB.
    return bytes + std::max<qsizetype>(64 * 1024, bytes / 32);
}

// Serves for memory that could not be had as well as for files past the 32-bit offsets.
std::shared_ptr<const Dictionary> tooLarge()
{
    return Dictionary::failed(Dictionary::accessError,
                              QStringLiteral("Il file del dizionario è troppo grande per essere letto"));
}

} // namespace

std::shared_ptr<const Dictionary> Dictionary::parse(QByteArrayView bytes)
{
    auto storage = std::make_shared<Storage>();
    // Bytes beyond 32-bit offsets are not copied: the buffer stays null, which the other parse()
    // reports as too large.
    if (bytes.size() <= qsizetype(std::numeric_limits<quint32>::max())) {
        storage->bytes = platform::LargeBuffer(size_t(withRoom(bytes.size())));
        if (!storage->bytes.isNull() && !bytes.isEmpty())
            std::memcpy(storage->bytes.data(), bytes.data(), size_t(bytes.size()));
    }
    storage->byteCount = bytes.size();
    return parse(std::move(storage));
}

std::shared_ptr<const Dictionary> Dictionary::parse(std::shared_ptr<Storage> storage)
{
    if (storage->bytes.isNull() || storage->byteCount > qsizetype(std::numeric_limits<quint32>::max()))
        return tooLarge();
    auto d = std::make_shared<Dictionary>();
    d->m_opened = true;
    d->m_storage = std::move(storage);
    if (!d->parseFrom(0, true))
        return tooLarge();
    return d;
}

// Starts from the snapshot's own count and longest codici: zero for a fresh one, the inherited
// values for one that extended() copied. The members for the entries are set only at the end,
// after the last possible move of the buffer.
bool Dictionary::parseFrom(qsizetype from, bool mayGrow)
{
    Storage &s = *m_storage;
    m_base = s.bytes.data();
    m_byteCount = s.byteCount;
    // the first entries tell how long an entry is, and so how many to expect
    constexpr qsizetype sample = 1024;
    if (s.entries.isNull() && !s.growEntries(sample))
        return false;
    Entry *entries = s.entryData();
    qsizetype room = s.entryRoom();
    qsizetype count = m_count;
    qsizetype longest = m_longestCodici;
    entryfields::EntryProgress progress;
    progress.entryStart = from;
    // inlined where it is called, or what it captures stays in memory for each entry
    const auto entry = [&](const entryfields::EntryProgress &p, qsizetype next) __attribute__((always_inline)) {
        // If the sample room fills at exactly 1024 entries, the bytes they took are scaled up to
        // the whole file: 40,960 bytes out of 4,096,000 foretell 102,400 entries, and the margins
        // make that about 111,700. Any later filling doubles the room.
        if (count == room) [[unlikely]] {
            // with room for the entries the store appends
            const qsizetype expected = from == 0 && count == sample
                ? qsizetype(double(m_byteCount) / double(next) * double(sample) * (1.05 + 1.0 / 32)) + sample
                : 2 * count;
            s.entryCount = count;
            // Growing replaces the buffer that older snapshots point into, so it is allowed only
            // while no other snapshot shares the Storage.
            if (!mayGrow || !s.growEntries(expected))
                return false;
            entries = s.entryData();
            room = s.entryRoom();
        }
        const qsizetype gap = p.restStart - p.codiciStart - p.codiciLength;
        // A length equal to keptAside must go aside too, since that value in the low bits is the
        // mark itself.
        if (p.codiciLength < keptAside && gap <= 0xFF) [[likely]] {
            // For "AB" and CR LF at byte 0, the text starts at 1 with length 2 and the next field
            // at 6: the gap is 3 and packed is 0x03000002.
            entries[count] = {quint32(p.codiciStart), quint32(p.codiciLength) | quint32(gap) << 24};
        } else {
            entries[count] = s.keepAside(count, p);
        }
        ++count;
        longest = std::max(longest, p.codiciLength);
        return true;
    };
    entryfields::FastFields fields(m_base, m_byteCount, from);
    // the lines the program writes are read by the block; the rest field by field
    qsizetype blocksFrom = from;
    while (!fields.atEnd()) {
        const qsizetype at = fields.position();
        // When the block reader cannot advance it returns the same position with a later judgedTo,
        // so the loop falls through to single fields up to there and keeps moving. Both ways share
        // `progress`, so an entry may begin in one and end in the other.
        if (at >= blocksFrom) {
            const entryfields::Written written = entryfields::writtenFields(m_base, m_byteCount, at, progress, entry);
            if (written.stopped)
                return false;
            fields.moveTo(written.next);
            blocksFrom = written.judgedTo;
            continue;
        }
        qsizetype start = 0, length = 0;
        fields.next(start, length); // not at the end, so there is a field
        if (progress.field(at, start, length, fields.position()) && !entry(progress, fields.position()))
            return false;
    }
    const qsizetype entryStart = progress.entryStart;
    const qsizetype lastEnd = progress.lastEnd;
    // One to three fields are left over: they are not counted as an entry, only remembered. With
    // an open quote in the fourth field the entry is counted, yet its start is kept for
    // unfinishedLine().
    if (progress.read > 0) {
        m_brokenStart = quint32(entryStart);
        m_brokenFields = progress.read;
    } else if (fields.quoteOpen()) {
        m_quoteOpenAtEnd = true;
        m_brokenStart = quint32(entryStart);
    }
    // A lone CR at the end does not count as clean, because an appended LF would join it into one
    // line end. Nor does a bare closing quote, after which appended text would be dropped up to
    // the next separator.
    m_endsClean = m_byteCount == 0
        || (!unfinishedAtEnd() && m_base[m_byteCount - 1] == '\n' && lastEnd < m_byteCount);
    s.entryCount = count;
    m_entries = entries;
    m_count = count;
    m_longestCodici = longest;
    return true;
}

// Const for this snapshot, though it writes into the shared Storage. A null result only means that
// the file has to be read again.
std::shared_ptr<const Dictionary> Dictionary::extended(QByteArrayView bytes) const
{
    if (!m_opened || !m_endsClean || !m_storage)
        return nullptr;
    // Only the newest snapshot, whose counts equal those of the Storage, may grow. The entry room
    // is checked beforehand, 10 new bytes asking for 3 free entries, so the parse below cannot run
    // out of it and its result needs no test.
    Storage &s = *m_storage;
    // another snapshot grew from this one already, or there is no room left
    if (s.byteCount != m_byteCount || s.entryCount != m_count
        || size_t(m_byteCount + bytes.size()) > s.bytes.capacity()
        || m_byteCount + bytes.size() > qsizetype(std::numeric_limits<quint32>::max())
        || s.entryRoom() - m_count < bytes.size() / 4 + 1) // an entry takes four bytes at least
        return nullptr;
    // Lands past the last byte of every older snapshot, so the views they gave out stay valid.
    if (!bytes.isEmpty())
        std::memcpy(s.bytes.data() + m_byteCount, bytes.data(), size_t(bytes.size()));
    s.byteCount = m_byteCount + bytes.size();
    auto d = std::make_shared<Dictionary>(*this);
    d->parseFrom(m_byteCount, false);
    return d;
}

std::shared_ptr<const Dictionary> Dictionary::failed(int number, const QString &error)
{
    auto d = std::make_shared<Dictionary>();
    d->m_errorNumber = number;
    d->m_error = error;
    return d;
}

// Fields have no stored positions past the codici, so f + 1 of them are read in turn; running out
// of bytes gives an empty view.
QByteArrayView Dictionary::fieldFrom(quint32 from, int f) const
{
    entryfields::FastFields fields(m_base, m_byteCount, from);
    qsizetype start = 0, length = 0;
    for (int k = 0; k <= f; ++k)
        if (!fields.next(start, length))
            return {};
    return QByteArrayView(m_base + start, length);
}

QByteArrayView Dictionary::fieldBytes(qsizetype i, int f) const
{
    if (f == 0)
        return codiciBytes(i);
    // The stored start is that of field 1, hence the shift by one.
    return fieldFrom(restStart(i), f - 1);
}

// Call only for an entry marked keptAside: the search result is used without a test for a miss.
const Dictionary::LongEntry &Dictionary::longEntry(qsizetype i) const
{
    const std::vector<LongEntry> &aside = m_storage->longEntries;
    return *std::lower_bound(aside.begin(), aside.end(), i,
                             [](const LongEntry &e, qsizetype index) { return e.index < index; });
}

quint32 Dictionary::restStart(qsizetype i) const
{
    const Entry &e = m_entries[i];
    if ((e.packed & keptAside) == keptAside)
        return longEntry(i).restStart;
    // Start, length and gap added up: 1 + 2 + 3 = 6 for packed 0x03000002 with codiciStart 1.
    return e.codiciStart + (e.packed & keptAside) + (e.packed >> 24);
}

QString Dictionary::field(qsizetype i, int f) const
{
    return platform::fromCp1252(fieldBytes(i, f));
}

Voce Dictionary::voce(qsizetype i) const
{
    return {field(i, 0), field(i, 1), field(i, 2), field(i, 3)};
}

// An index outside the fields read before the break gives a null string, so with two fields read
// only 0 and 1 have text.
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
    const char *const bytes = m_base;
    qsizetype line = 1;
    // The CR of a CR LF is passed over and its LF counted: with bytes a CR LF b LF before the
    // entry, the result is 3. Looking one byte ahead stays inside the file, since the unfinished
    // entry has at least one byte.
    for (quint32 i = 0; i < m_brokenStart; ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && bytes[i + 1] != '\n'))
            ++line;
    return line;
}

std::optional<platform::FileIdentity> DictionaryStore::identityOf(const QString &host)
{
    struct stat st;
    if (::stat(QFile::encodeName(host).constData(), &st) != 0)
        return std::nullopt;
    return platform::FileIdentity::of(st);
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
    // Taken from the open file, not from its path, so it describes the very file whose bytes are
    // read below.
    const auto identity = platform::FileIdentity::of(file.status());
    const bool same = m_cached && *host == m_host && identity == m_identity;
    if (same && !m_racy)
        return m_cached;

    // Taken before the bytes are read, so that a write during the reading cannot pass for an old
    // one. With a stamp of 100 a read at 102 is still doubtful, one at 103 is settled.
    const qint64 readAt = QDateTime::currentSecsSinceEpoch();
    if (same) {
        // compared piece by piece with what the snapshot holds, with no copy of the file
        const QByteArrayView held = m_cached->bytes();
        std::vector<char> chunk(256 * 1024); // freed once compared: such reads are few
        qsizetype at = 0, n = 0;
        // The size test comes before memcmp, which would otherwise run past the held bytes.
        // Leaving with n above 0 means a difference or a longer file; n of 0 still needs the
        // length check below, for a file that got shorter.
        while ((n = file.read(chunk.data(), qsizetype(chunk.size()))) > 0
               && at + n <= held.size() && std::memcmp(chunk.data(), held.data() + at, size_t(n)) == 0)
            at += n;
        if (n < 0)
            return Dictionary::failed(Dictionary::accessError, fileError(Dictionary::accessError, windowsPath));
        if (n == 0 && at == held.size()) {
            // coarse file-system clocks: a write within the same tick as the stamp can keep it
            m_racy = identity.mtimeSec + 2 >= readAt;
            return m_cached;
        }
        // the bytes differ: the file is read afresh
        m_cached.reset();
        return read(windowsPath);
    }

    const struct stat &st = file.status();
    if (st.st_size > off_t(std::numeric_limits<quint32>::max()))
        return tooLarge();
    // the size it had at the open, with room for what the store appends, then whatever it gained since
    auto storage = std::make_shared<Dictionary::Storage>();
    storage->bytes = platform::LargeBuffer(size_t(withRoom(qsizetype(st.st_size))));
    for (;;) {
        if (storage->bytes.isNull())
            return tooLarge();
        const qsizetype room = qsizetype(storage->bytes.capacity()) - storage->byteCount;
        if (room == 0) {
            // If this allocation fails, the null buffer is moved in all the same and the top of
            // the loop reports it.
            platform::LargeBuffer more(size_t(withRoom(2 * storage->byteCount)));
            if (!more.isNull())
                std::memcpy(more.data(), storage->bytes.data(), size_t(storage->byteCount));
            storage->bytes = std::move(more);
            continue;
        }
        const qsizetype n = file.read(storage->bytes.data() + storage->byteCount, room);
        if (n < 0)
            return Dictionary::failed(Dictionary::accessError, fileError(Dictionary::accessError, windowsPath));
        if (n == 0)
            break;
        storage->byteCount += n;
    }
    m_racy = identity.mtimeSec + 2 >= readAt;
    m_host = *host;
    // The identity from the open, even if more bytes were read: a file that grew meanwhile then
    // differs at the next read and is loaded again.
    m_identity = identity;
    m_cached = Dictionary::parse(std::move(storage));
    return m_cached;
}

bool DictionaryStore::append(const QString &windowsPath, const QByteArray &bytes, QString *error)
{
    const auto host = platform::resolve(windowsPath);
    // the file, just before, was the one the snapshot holds
    const bool known = m_cached && host && *host == m_host && identityOf(*host) == m_identity;
    if (!platform::appendBytes(windowsPath, bytes, error))
        return false;
    // and it grew by what was written, nothing else
    const platform::FileIdentity before = m_identity;
    const auto after = known ? identityOf(*host).value_or(platform::FileIdentity()) : platform::FileIdentity();
    // The modification time is left out, as the append itself changes it. A file of 1000 bytes
    // given 40 must now have 1040 on the same device and inode.
    const bool grew = known && after.device == before.device && after.inode == before.inode
        && after.size == before.size + bytes.size();
    // Without a usable extension the cache is emptied and the next read loads the file. The append
    // still returns true, for its result speaks of the write alone.
    m_cached = grew ? m_cached->extended(bytes) : nullptr;
    if (m_cached) {
        m_identity = after;
        // its time stamp is fresh: the next read still compares the bytes
        m_racy = true;
    }
    return true;
}

void leggivoce(const Dictionary &d, qsizetype i, shared::Modulo1 &m)
{
    m.campoitaliano = d.field(i, 1);
    m.campotraslitterazione = d.field(i, 2);
    m.camponote = d.field(i, 3);
}

// Fields the break left unread keep their former values in m: two fields read set only
// campoitaliano, three also campotraslitterazione. camponote is not touched, since a fourth field
// would have completed the entry.
void leggivoceInterrotta(const Dictionary &d, shared::Modulo1 &m)
{
    if (d.brokenFields() > 1)
        m.campoitaliano = d.brokenField(1);
    if (d.brokenFields() > 2)
        m.campotraslitterazione = d.brokenField(2);
}

} // namespace dictionary
