#pragma once
#include <QByteArrayView>
#include <QtGlobal>
#include <vector>

namespace dictionary {

// The order of a sorted list box on an Italian system: alphabetical with
// letter case ignored; accents, apostrophes and hyphens count only between
// words otherwise equal.
// Words equal but for letter case keep the order in which they were added.
// Takes texts in Windows-1252 bytes and gives the indices in sorted order.
std::vector<qsizetype> sortedOrder(const std::vector<QByteArrayView> &texts);

} // namespace dictionary
