/*
 * Builds the sorted word list in two stages and turns an item into a string only when asked.
 * First, neighbouring meanings equal but for case are merged, and each different byte string is
 * stored once in the block and found again through a hash table. Then the distinct texts are
 * ranked and the items, which are just their numbers, are put in order by rank.
 */
#include "dictionary/wordlist.h"

#include "dictionary/byteshash.h"
#include "dictionary/dictionarystore.h"
#include "dictionary/uppercase.h"
#include "dictionary/wordorder.h"
#include "platform/cp1252.h"

#include <array>
#include <cstring>

namespace dictionary {
namespace {

constexpr quint64 tagBits = 0xFFFFFFFF00000000ull;
constexpr qsizetype header = 2 * sizeof(quint32); // number, length

// Records follow each other without padding: one with 5 bytes of text takes 13, so the next starts
// at an odd place and its numbers have to be copied out.
quint32 word(const char *p)
{
    quint32 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

QByteArrayView WordList::text(quint32 record) const
{
    return QByteArrayView(m_block.constData() + record + header, word(m_block.constData() + record + 4));
}

// Takes the first free slot from the hash's low bits on. The mask needs a table size that is a
// power of two, and the loop ends only because a slot is free; the caller rules out duplicates.
void WordList::place(quint64 hash, quint32 record)
{
    const size_t mask = m_table.size() - 1;
    size_t slot = size_t(hash) & mask;
    while (m_table[slot] != 0)
        slot = (slot + 1) & mask;
    m_table[slot] = (hash & tagBits) | quint64(record + 1);
}

quint32 WordList::distinct(QByteArrayView text, quint64 hash)
{
    const size_t mask = m_table.size() - 1;
    for (size_t slot = size_t(hash) & mask; m_table[slot] != 0; slot = (slot + 1) & mask) {
        const quint32 record = quint32(m_table[slot] & ~tagBits) - 1;
        // The slot came from the low bits, so the high half tells most other texts apart without
        // touching the block.
        if ((m_table[slot] & tagBits) == (hash & tagBits) && sameBytes(this->text(record), text))
            return word(m_block.constData() + record);
    }
    const quint32 number = quint32(m_records.size());
    const quint32 record = quint32(m_block.size());
    const quint32 head[2] = {number, quint32(text.size())};
    m_block.append(reinterpret_cast<const char *>(head), header);
    m_block.append(text);
    m_records.push_back(record);
    // the table grows with the distinct meanings, so that for a few thousand it stays in the cache
    if (2 * m_records.size() > m_table.size()) {
        // At most half the slots are filled: the 513th record turns 1024 into 2048. It is already
        // in m_records, so this loop places it as well.
        m_table.assign(2 * m_table.size(), 0);
        for (const quint32 r : m_records)
            place(hashBytes(this->text(r)), r);
    } else {
        place(hash, record);
    }
    return number;
}

void WordList::build(const Dictionary &d)
{
    clear();
    m_table.assign(1024, 0);
    std::vector<quint32> added; // the distinct meaning of each meaning added, in file order
    added.reserve(size_t(d.size()));
    // the meanings and their hashes a few entries ahead, their slots fetched meanwhile
    constexpr qsizetype ahead = 8;
    std::array<QByteArrayView, ahead> meanings;
    std::array<quint64, ahead> hashes;
    // Entry i + 8 uses the same place as entry i, so the loop below copies an entry out before it
    // fetches the later one.
    const auto fetch = [&](qsizetype i) {
        const QByteArrayView meaning = d.fieldBytes(i, 1);
        const quint64 hash = hashBytes(meaning);
        meanings[size_t(i % ahead)] = meaning;
        hashes[size_t(i % ahead)] = hash;
        __builtin_prefetch(m_table.data() + (size_t(hash) & (m_table.size() - 1)));
    };
    for (qsizetype i = 0; i < std::min(ahead, d.size()); ++i)
        fetch(i);
    QByteArrayView previous;
    for (qsizetype i = 0; i < d.size(); ++i) {
        const QByteArrayView meaning = meanings[size_t(i % ahead)];
        const quint64 hash = hashes[size_t(i % ahead)];
        if (i + ahead < d.size())
            fetch(i + ahead);
        // Only neighbours merge: Casa, CASA, re, casa leaves Casa, re, casa. The check for empty
        // keeps a first meaning from being compared with the unset previous.
        if (!added.empty() && sameUpper(meaning, previous))
            continue;
        previous = meaning;
        added.push_back(distinct(meaning, hash));
    }
    m_table = {};
    m_block.squeeze();

    // These views point into the block, so they are taken only after the last append and the
    // squeeze, which can both move it.
    std::vector<QByteArrayView> texts(m_records.size());
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = text(m_records[k]);
    const std::vector<quint32> rank = sortRanks(texts);
    // by rank, and within a rank in file order: a counting sort
    std::vector<quint32> first(texts.size() + 1, 0);
    // With Casa, re, casa numbered 0, 1, 2 and ranked 0, 1, 0, the sums make first 0, 2, 3, 3 and
    // the items become 0, 2, 1: Casa, casa, re.
    for (quint32 t : added)
        ++first[rank[t] + 1];
    for (size_t k = 1; k < first.size(); ++k)
        first[k] += first[k - 1];
    m_items.resize(added.size());
    for (quint32 t : added)
        m_items[first[rank[t]]++] = t;
}

void WordList::clear()
{
    m_block = {};
    m_records = {};
    m_items = {};
    m_table = {};
}

QString WordList::item(qsizetype i) const
{
    return platform::fromCp1252(text(m_records[m_items[size_t(i)]]));
}

} // namespace dictionary
