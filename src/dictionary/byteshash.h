#pragma once
#include <QByteArrayView>
#include <QtGlobal>
#include <cstring>

namespace dictionary {

// A hash of a few bytes (sign codes, a meaning) whose low bits serve as a
// table position and whose high half as a tag: eight bytes a step, since the
// texts hashed are short and there can be millions of them. The same for every run.
inline quint64 hashBytes(QByteArrayView bytes)
{
    constexpr quint64 k = 0x9E3779B97F4A7C15ull;
    const char *p = bytes.data();
    qsizetype n = bytes.size();
    quint64 h = quint64(n) * k;
    for (; n >= 8; n -= 8, p += 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * k;
        h ^= h >> 29;
    }
    if (n > 0) {
        quint64 w = 0;
        std::memcpy(&w, p, size_t(n));
        h = (h ^ w) * k;
    }
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return h ^ (h >> 32);
}

} // namespace dictionary
