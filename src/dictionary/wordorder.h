#pragma once
#include <QByteArray>
#include <QStringList>
#include <QStringView>

namespace dictionary {

// The order of a sorted list box on an Italian system: alphabetical with
// letter case ignored; accents count only between words otherwise equal.
// Words equal but for letter case keep the order in which they were added.
QByteArray sortKey(QStringView text);
void sortWords(QStringList &words);

} // namespace dictionary
