#pragma once
#include <QByteArrayView>
#include <QHashFunctions>
#include <QtGlobal>

namespace dictionary {

// A hash of a few bytes (sign codes, a meaning) whose low bits serve as a
// table position and whose high half as a tag. Fixed seed: the same for every run.
inline quint64 hashBytes(QByteArrayView bytes)
{
    static_assert(sizeof(size_t) == sizeof(quint64));
    return qHashBits(bytes.data(), size_t(bytes.size()), 0);
}

} // namespace dictionary
