#pragma once
// The field reading of the dictionary file, fast: the rules of
// shared::FieldReader to the byte, over the file's bytes held whole.
#include "dictionary/writtenlines.h"

#include <QtGlobal>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dictionary::entryfields {

inline bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The first double quote at or after p, or end.
[[gnu::always_inline]] inline const char *findQuote(const char *p, const char *end)
{
#ifdef __SSE2__
    const __m128i quote = _mm_set1_epi8('"');
    // most fields end within sixteen bytes: one step, the shortest wait for the
    // next field; then thirty-two bytes a step
    if (end - p >= 16) {
        if (const unsigned hits = unsigned(_mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), quote))))
            return p + __builtin_ctz(hits);
        p += 16;
    }
    for (; end - p >= 32; p += 32) {
        const unsigned low = unsigned(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), quote)));
        const unsigned high = unsigned(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16)), quote)));
        if (const unsigned hits = low | (high << 16))
            return p + __builtin_ctz(hits);
    }
#endif
    while (p < end && *p != '"')
        ++p;
    return p;
}

// An entry's four fields as they are read, one reading after the other.
struct EntryProgress
{
    int read = 0; // fields of the entry read so far (0..3)
    qsizetype entryStart = 0; // where the entry being read, or the last one read, begins
    qsizetype codiciStart = 0, codiciLength = 0;
    qsizetype restStart = 0; // where the field after the codici begins
    qsizetype lastEnd = 0; // where the text of the last field read ends

    // A field read: it begins at `at`, its text is `length` bytes at `start`,
    // the next field begins at `next`. True when it completes the entry.
    [[gnu::always_inline]] bool field(qsizetype at, qsizetype start, qsizetype length, qsizetype next)
    {
        lastEnd = start + length;
        if (read == 0) {
            entryStart = at;
            codiciStart = start;
            codiciLength = length;
            restStart = next;
        }
        if (++read < 4)
            return false;
        read = 0;
        return true;
    }
};

// Where writtenFields() stopped: the field reading goes on at `next`; the
// 64 bytes that stopped it end at `judgedTo`.
struct Written
{
    qsizetype next = 0;
    qsizetype judgedTo = 0;
    bool stopped = false; // entry() asked to stop; then nothing else holds
};

// The fields from byte `from` on, for as long as each stands as the program
// writes it (see writtenlines::Stretch), where the field reading takes the
// text between the quotes. Each field goes into `progress`; entry(progress,
// next) is called for each entry completed, the next one beginning at
// `next`, and false from it stops the reading.
template <typename Entry>
[[gnu::always_inline]] inline Written writtenFields(const char *base, qsizetype size, qsizetype from,
                                                   EntryProgress &progress, Entry &&entry)
{
    if (from >= size || base[from] != '"')
        return {from, from + 64, false};
    constexpr int chunkBlocks = 16;
    writtenlines::Stretch stretch{base, size, from};
    // closes[0] is where the field before the next one closed; then each closing quote met
    quint32 closes[1 + chunkBlocks * writtenlines::roomPerBlock + writtenlines::roomPast];
    closes[0] = quint32(from - 3); // wraps below 0, and back when 3 is added
    EntryProgress p = progress;
    // the entry whose codici field closes at closes[k + 1]
    const auto begin = [&](int k) {
        p.entryStart = qsizetype(quint32(closes[k] + 3));
        p.codiciStart = p.entryStart + 1;
        p.codiciLength = qsizetype(closes[k + 1]) - p.codiciStart;
        p.restStart = qsizetype(closes[k + 1]) + 3;
    };
    while (!stretch.stopped) {
        const int n = writtenlines::closingQuotes(stretch, chunkBlocks, closes + 1);
        // closes[j] closes the field of index p.read + j - 1 in its entry
        int done = -p.read; // the last close that completed an entry, counted so
        if (p.read > 0 && 4 - p.read <= n) {
            done = 4 - p.read;
            if (!entry(p, qsizetype(closes[done]) + 3))
                return {0, 0, true};
        }
        for (int j = done + 4; j <= n; j += 4) {
            begin(j - 4);
            done = j;
            if (!entry(p, qsizetype(closes[j]) + 3))
                return {0, 0, true};
        }
        const int left = n - done; // fields of the entry not yet complete
        if (left > 0 && done >= 0)
            begin(done);
        p.read = left;
        // the blocks end well before the file does: the field reading takes the
        // last fields, and with them where the last text ends
        if (n > 0)
            closes[0] = closes[n];
    }
    progress = p;
    return {qsizetype(quint32(closes[0] + 3)), stretch.block + 64, false};
}

// The field reading of shared::FieldReader, rule for rule, over raw bytes:
// a tight loop, since a dictionary is millions of short quoted fields.
class FastFields
{
public:
    FastFields(const char *bytes, qsizetype size, qsizetype from = 0)
        : m_base(bytes), m_p(bytes + from), m_end(bytes + size) {}

    bool atEnd() const { return m_p >= m_end; }
    qsizetype position() const { return m_p - m_base; }
    // Goes on at byte `position`, where a field begins.
    void moveTo(qsizetype position) { m_p = m_base + position; }
    // The last field read began with a quote that nothing closed: it ran to the end.
    bool quoteOpen() const { return m_quoteOpen; }

    // false when the file is at its end (the read past the end).
    [[gnu::always_inline]] bool next(qsizetype &start, qsizetype &length)
    {
        const char *p = m_p;
        const char *const end = m_end;
        if (p >= end)
            return false;
        // the line the program writes: a quote, the text, a quote, CR LF
        if (*p == '"') {
            const char *close = findQuote(p + 1, end);
            if (end - close >= 3 && close[1] == '\r' && close[2] == '\n') {
                start = p + 1 - m_base;
                length = close - p - 1;
                m_p = close + 3;
                return true;
            }
        }
        while (p < end && isBlank(*p))
            ++p;
        const char *first, *last;
        if (p < end && *p == '"') {
            first = ++p;
            p = findQuote(p, end);
            last = p;
            if (p < end)
                ++p;
            else
                m_quoteOpen = true;
            // whatever stands between the closing quote and the separator is dropped
            while (p < end && !isSeparator(*p))
                ++p;
        } else {
            first = p;
            while (p < end && !isSeparator(*p))
                ++p;
            last = p;
            while (last > first && isBlank(last[-1]))
                --last;
        }
        if (p < end) {
            if (*p == '\r') {
                ++p;
                if (p < end && *p == '\n')
                    ++p;
            } else {
                ++p; // a comma or a lone LF
            }
        }
        m_p = p;
        start = first - m_base;
        length = last - first;
        return true;
    }

private:
    const char *m_base;
    const char *m_p;
    const char *m_end;
    bool m_quoteOpen = false;
};

} // namespace dictionary::entryfields
