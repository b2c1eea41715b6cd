#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace accessories {

// The drive list and the folder list of the sign-folder chooser over the
// platform's drive mapping; paths are Windows paths.

// The drive list's entries: "a:" (a floppy drive, never mapped), "C: [HARDDISK]",
// "d:" (the CD reader, which may hold no disc) and a lower-case "x:" for each
// further drive that is mapped.
QStringList driveEntries();

// The form the folder list gives a folder: the drive letter in capitals, the
// names as the file system holds them, a final "\" only on a drive's top
// folder; a bare drive ("C:") is its top folder. Nothing when the drive has
// no folder (no disc) or the folder does not exist.
std::optional<QString> folderListPath(const QString &windowsPath);

// One line of the folder list: the folders from the drive's top down to the
// one shown (open), then the folders in it.
struct FolderLine
{
    QString name;
    QString path;
    int level = 0;
    bool open = false;
};
QList<FolderLine> folderLines(const QString &path);

} // namespace accessories
