/*
 * Translates between Windows paths and the host's folders for the two lists. folderListPath checks
 * a path and brings it to one fixed form, and folderLines relies on that form when it cuts the
 * path into lines.
 */
#include "accessories/folderlists.h"

#include "platform/drives.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace accessories {

QStringList driveEntries()
{
    QStringList entries = {QStringLiteral("a:"), QStringLiteral("C: [HARDDISK]"), QStringLiteral("d:")};
    for (char letter = 'E'; letter <= 'Z'; ++letter)
        if (platform::driveRoot(QLatin1Char(letter)))
            entries.append(QString(QLatin1Char(letter)).toLower() + QLatin1Char(':'));
    return entries;
}

std::optional<QString> folderListPath(const QString &windowsPath)
{
    if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':') || !windowsPath[0].isLetter())
        return std::nullopt;
    const QChar letter = windowsPath[0].toUpper();
    const auto root = platform::driveRoot(letter);
    const auto host = platform::resolve(windowsPath);
    // The drive's root is tested as well as the folder, so a mapped drive whose root is absent is
    // refused.
    if (!root || !host || !QFileInfo(*root).isDir() || !QFileInfo(*host).isDir())
        return std::nullopt;
    const QString top = QString(letter) + QStringLiteral(":\\");
    // The host path is taken relative to the drive's root: Dir/Sub on drive C becomes C:\Dir\Sub,
    // and the root itself gives a single dot.
    const QString relative = QDir(*root).relativeFilePath(*host);
    if (relative == QLatin1String("."))
        return top;
    return top + QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QList<FolderLine> folderLines(const QString &path)
{
    QList<FolderLine> lines;
    // An empty path, as before the chooser is loaded, gives no lines.
    if (path.size() < 3)
        return lines;
    const QString top = path.left(3);
    lines.append({top.toLower(), top, 0, true});
    QString walked = top;
    for (const QString &name : path.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        walked += (walked.endsWith(QLatin1Char('\\')) ? QString() : QStringLiteral("\\")) + name;
        // The level is the number of lines so far: for C:\A\B the top is 0, A is 1 and B is 2.
        lines.append({name, walked, int(lines.size()), true});
    }
    const auto host = platform::resolve(path);
    if (!host)
        return lines;
    QStringList inside = QDir(*host).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(inside.begin(), inside.end(), order);
    // Taken before the loop adds lines, so all the subfolders share one level, 3 in that example.
    const int level = int(lines.size());
    for (const QString &name : inside)
        lines.append({name, walked + (walked.endsWith(QLatin1Char('\\')) ? QString() : QStringLiteral("\\")) + name,
                      level, false});
    return lines;
}

} // namespace accessories
