#pragma once
// The field reading of the dictionary file, fast: the rules of
// shared::FieldReader to the byte, over the file's bytes held whole.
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

// The field reading of shared::FieldReader, rule for rule, over raw bytes:
// a tight loop, since a dictionary is millions of short quoted fields.
class FastFields
{
public:
    FastFields(const char *bytes, qsizetype size, qsizetype from = 0)
        : m_base(bytes), m_p(bytes + from), m_end(bytes + size) {}

    bool atEnd() const { return m_p >= m_end; }
    qsizetype position() const { return m_p - m_base; }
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
