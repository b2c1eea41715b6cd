#include "dictionary/linewords.h"

#include "dictionary/byteshash.h"
#include "dictionary/dictionarystore.h"

#include <algorithm>
#include <bit>

namespace dictionary {
namespace {

constexpr int signLength = 3;

quint32 tagOf(quint64 hash)
{
    return quint32(hash >> 32);
}

// A place in a bitset for the first sign of a text.
size_t firstSignKey(const char *p)
{
    const quint32 sign = quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16;
    return size_t((sign * 0x9E3779B1u) >> 16);
}

} // namespace

LineWords::LineWords(const Dictionary &d, const QByteArray &line, qsizetype length)
    : m_line(line)
{
    // every candidate ends where the whole line does, give or take whole
    // signs, and the split only starts where a word it took ended
    const qsizetype bytes = m_line.size();
    m_longest = std::min(bytes, d.longestCodici());
    const qsizetype longest = m_longest;
    const qsizetype phase = length % signLength;
    std::vector<std::pair<qsizetype, qsizetype>> candidates; // start, length
    for (qsizetype from = 0; from < bytes; from = from == 0 && phase != 0 ? phase : from + signLength)
        for (qsizetype end = from + ((length - from) % signLength == 0 ? signLength : (length - from) % signLength);
             end <= bytes && end - from <= longest; end += signLength)
            candidates.emplace_back(from, end - from);

    m_slots.assign(std::bit_ceil(2 * candidates.size() + 2), Slot());
    m_mask = m_slots.size() - 1;
    m_lengths.assign(size_t(longest) + 1, false);
    // most entries begin with a sign that begins no candidate: one bit tells
    std::vector<bool> firstSigns(size_t(1) << 16, false);
    for (const auto &[from, n] : candidates) {
        const QByteArrayView text = QByteArrayView(m_line).sliced(from, n);
        const quint64 hash = hashBytes(text);
        Slot &slot = m_slots[find(text, hash)];
        if (slot.length != 0)
            continue; // the same text at another place of the line
        slot = {tagOf(hash), quint32(from), quint32(n), -1};
        m_lengths[size_t(n)] = true;
        if (n >= signLength)
            firstSigns[firstSignKey(text.data())] = true;
    }
    if (candidates.empty())
        return;

    for (qsizetype i = 0; i < d.size(); ++i) {
        const QByteArrayView codici = d.codiciBytes(i);
        if (codici.size() > longest || !m_lengths[size_t(codici.size())]
            || (codici.size() >= signLength && !firstSigns[firstSignKey(codici.data())]))
            continue;
        Slot &slot = m_slots[find(codici, hashBytes(codici))];
        // the first entry in file order wins
        if (slot.length != 0 && slot.entry < 0)
            slot.entry = qint32(i);
    }
}

size_t LineWords::find(QByteArrayView text, quint64 hash) const
{
    for (size_t s = size_t(hash) & m_mask;; s = (s + 1) & m_mask) {
        const Slot &slot = m_slots[s];
        if (slot.length == 0
            || (slot.tag == tagOf(hash) && sameBytes(QByteArrayView(m_line).sliced(slot.start, slot.length), text)))
            return s;
    }
}

qsizetype LineWords::first(qsizetype from, qsizetype n) const
{
    if (n <= 0 || n > m_longest || from + n > m_line.size())
        return -1;
    const QByteArrayView text = QByteArrayView(m_line).sliced(from, n);
    return m_slots[find(text, hashBytes(text))].entry;
}

} // namespace dictionary
