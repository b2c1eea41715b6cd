#include "dictionary/hitrule.h"

#include "dictionary/dictionarystore.h"
#include "platform/cp1252.h"
#include "shared/modulo1.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dictionary {

std::optional<HitRule> HitRule::forLine(uint8_t mode, const QString &line)
{
    HitRule rule;
    QString first = line;
    switch (mode) {
    case shared::terminepresente:
        rule.m_kind = Kind::Equal;
        break;
    case shared::iniziaper:
        rule.m_kind = Kind::Begins;
        break;
    case shared::finisceper:
        rule.m_kind = Kind::Ends;
        break;
    case shared::geroglificomancante: {
        const qsizetype at = line.indexOf(shared::segnomancante);
        if (at < 0)
            return std::nullopt;
        rule.m_kind = Kind::Missing;
        first = line.left(at);
        const auto suffix = platform::toCp1252(QStringView(line).mid(at + shared::segnomancante.size()));
        rule.m_possible = suffix.has_value();
        rule.m_suffix = suffix.value_or(QByteArray());
        break;
    }
    default:
        rule.m_kind = Kind::Contains;
    }
    const auto bytes = platform::toCp1252(first);
    rule.m_possible = rule.m_possible && bytes.has_value();
    rule.m_line = bytes.value_or(QByteArray());
    return rule;
}

namespace {

// Codes are a few bytes long: a plain loop beats a call to memcmp.
bool same(const char *a, const char *b, qsizetype n)
{
    for (qsizetype k = 0; k < n; ++k)
        if (a[k] != b[k])
            return false;
    return true;
}

// Whether `line` stands anywhere in the n bytes at c.
bool contains(const char *c, qsizetype n, const char *line, qsizetype length, const char *bufferEnd)
{
    const qsizetype last = n - length; // the last position where the line can begin
    if (last < 0)
        return false;
    if (length == 0)
        return true;
#ifdef __SSE2__
    // the positions where the line's first two bytes stand, sixteen at a time
    if (length >= 2 && last < 16 && bufferEnd - c >= 17) {
        const __m128i first = _mm_set1_epi8(line[0]);
        const __m128i second = _mm_set1_epi8(line[1]);
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c + 1));
        unsigned candidates = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, first),
                                                                       _mm_cmpeq_epi8(next, second))));
        candidates &= (2u << last) - 1;
        for (; candidates; candidates &= candidates - 1)
            if (same(c + __builtin_ctz(candidates) + 2, line + 2, length - 2))
                return true;
        return false;
    }
#else
    Q_UNUSED(bufferEnd);
#endif
    for (qsizetype k = 0; k <= last; ++k)
        if (c[k] == line[0] && same(c + k + 1, line + 1, length - 1))
            return true;
    return false;
}

} // namespace

qsizetype HitRule::nextHit(const Dictionary &d, qsizetype from) const
{
    if (!m_possible)
        return d.size();
    const char *line = m_line.constData();
    const qsizetype length = m_line.size();
    switch (m_kind) {
    case Kind::Equal:
        return d.findCodici(from, [&](const char *c, qsizetype n) { return n == length && same(c, line, n); });
    case Kind::Contains: {
        const char *bufferEnd = d.bytes().data() + d.bytes().size();
        return d.findCodici(from, [&](const char *c, qsizetype n) { return contains(c, n, line, length, bufferEnd); });
    }
    case Kind::Begins:
        return d.findCodici(from, [&](const char *c, qsizetype n) { return n >= length && same(c, line, length); });
    case Kind::Ends:
        return d.findCodici(from,
                            [&](const char *c, qsizetype n) { return n >= length && same(c + n - length, line, length); });
    case Kind::Missing: {
        // the prefix and the suffix may overlap: no test of the whole length
        const char *suffix = m_suffix.constData();
        const qsizetype suffixLength = m_suffix.size();
        return d.findCodici(from, [&](const char *c, qsizetype n) {
            return n >= length && n >= suffixLength && same(c, line, length)
                && same(c + n - suffixLength, suffix, suffixLength);
        });
    }
    }
    return d.size();
}

} // namespace dictionary
