#pragma once
#include <QImage>
#include <QString>

namespace favourites {

// An entry of the bar holds a favourite's full picture path ("C:\...\a01.gif")
// or, from the facilitated insertion, a bare sign code.
bool isPicturePath(const QString &value);

// The sign code of an entry: a path gives its file name without ".gif", so the
// code does not depend on the folder in force when it was stored.
QString signCodeOf(const QString &value);

// The picture an entry names: a path as it stands, a code in the sign folder.
QImage pictureOf(const QString &value, const QString &signFolder);

} // namespace favourites
