#pragma once
#include <QByteArrayView>
#include <QtGlobal>
#include <vector>

namespace dictionary {

// The order of a sorted list box on an Italian system: alphabetical with
// letter case ignored; accents, apostrophes and hyphens count only between
// words otherwise equal.
// Takes texts in Windows-1252 bytes and gives the rank of each in that
// order, counted from 0; texts equal but for letter case share a rank.
std::vector<quint32> sortRanks(const std::vector<QByteArrayView> &texts);

} // namespace dictionary
