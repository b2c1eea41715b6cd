/*
 * Finds the first entry with given codici through a hash table with linear probing, built once
 * from a snapshot it keeps alive by shared pointer. The constructor fills the slots in file order
 * and first() walks the same probe path, so both must hash, mask and step alike. The cache
 * compares snapshot pointers, and a reference it gave out dies when another snapshot replaces the
 * index.
 */
#include "dictionary/codiciindex.h"

#include "dictionary/byteshash.h"
#include "dictionary/dictionarystore.h"

#include <bit>

namespace dictionary {
namespace {

constexpr quint64 tagOf(quint64 hash) { return hash & 0xFFFFFFFF00000000ull; }
constexpr qsizetype entryOf(quint64 slot) { return qsizetype(slot & 0xFFFFFFFFull) - 1; }

} // namespace

CodiciIndex::CodiciIndex(std::shared_ptr<const Dictionary> dictionary)
    : m_dictionary(std::move(dictionary))
{
    const Dictionary &d = *m_dictionary;
    const size_t n = size_t(d.size());
    // A power of two, for the mask, and over twice the entries, so an empty slot is left to end
    // each probe: 3 entries give 8 slots, none give 2.
    m_slots.assign(std::bit_ceil(2 * n + 2), 0);
    m_mask = m_slots.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        const QByteArrayView codici = d.codiciBytes(qsizetype(i));
        m_longest = std::max(m_longest, codici.size());
        const quint64 hash = hashBytes(codici);
        for (size_t s = size_t(hash) & m_mask;; s = (s + 1) & m_mask) {
            if (m_slots[s] == 0) {
                m_slots[s] = tagOf(hash) | quint64(i + 1);
                break;
            }
            // a later entry with the same codici never replaces the first
            if (tagOf(m_slots[s]) == tagOf(hash) && d.codiciBytes(entryOf(m_slots[s])) == codici)
                break;
        }
    }
}

qsizetype CodiciIndex::first(QByteArrayView codici) const
{
    const quint64 hash = hashBytes(codici);
    for (size_t s = size_t(hash) & m_mask;; s = (s + 1) & m_mask) {
        if (m_slots[s] == 0)
            return -1;
        if (tagOf(m_slots[s]) == tagOf(hash) && m_dictionary->codiciBytes(entryOf(m_slots[s])) == codici)
            return entryOf(m_slots[s]);
    }
}

const CodiciIndex &CodiciIndexCache::of(const std::shared_ptr<const Dictionary> &dictionary)
{
    if (!m_index || m_index->dictionary() != dictionary)
        m_index = std::make_unique<CodiciIndex>(dictionary);
    return *m_index;
}

} // namespace dictionary
