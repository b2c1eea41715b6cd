#pragma once
#include <QByteArrayView>
#include <QtGlobal>
#include <cstring>

namespace dictionary {

// A hash of a few bytes (sign codes, a meaning) whose low bits serve as a
// table position and whose high half as a tag. The texts hashed are short
// and can be millions: whole words are read, never a byte at a time. The
// same for every run.
inline quint64 hashBytes(QByteArrayView bytes)
{
    constexpr quint64 k = 0x9E3779B97F4A7C15ull;
    const char *p = bytes.data();
    const size_t n = size_t(bytes.size());
    quint64 h = n * k;
    if (n >= 8) {
        quint64 w;
        for (size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&w, p + i, 8);
            h = (h ^ w) * k;
            h ^= h >> 29;
        }
        std::memcpy(&w, p + n - 8, 8); // the last eight, overlapping
        h ^= w;
    } else if (n >= 4) {
        quint32 first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        h ^= quint64(first) << 32 | last;
    } else if (n > 0) {
        h ^= quint64(quint8(p[0])) << 16 | quint64(quint8(p[n / 2])) << 8 | quint8(p[n - 1]);
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// Whether two texts hold the same bytes; inline, for the short texts of a table.
inline bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.data(), b.data(), size_t(a.size())) == 0);
}

} // namespace dictionary
