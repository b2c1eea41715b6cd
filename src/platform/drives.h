#pragma once
#include <QString>
#include <optional>

namespace platform {

// The host folder that stands for a drive letter: $NEMTARO_DRIVE_<X>; drive C
// defaults to $XDG_DATA_HOME/nemtaro/drive_c. Nothing for a drive with no disc.
std::optional<QString> driveRoot(QChar letter);

// The host path of a Windows path such as "C:\programmi\Sabrel\dizio.txt".
// Components are matched case-blind against what exists (an exact match first);
// a component that does not exist keeps the spelling written, and so does
// everything after it. Repeated separators count once and a blank at the end
// of the path is dropped. A path without a drive letter is taken from the
// current folder; a host path (beginning with "/") is returned as it is.
// Nothing when the drive has no folder, and for a path that holds a NUL or
// another control character (no file has such a name).
std::optional<QString> resolve(const QString &windowsPath);

// false for a path that holds a NUL or another control character.
bool validPath(const QString &path);

// The name under which the file system holds the last component of an
// existing path, letter case included; empty when it does not exist.
QString heldName(const QString &windowsPath);

bool fileExists(const QString &windowsPath);
bool folderExists(const QString &windowsPath);

} // namespace platform
