#include "platform/drives.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <sys/stat.h>

namespace platform {
namespace {

bool existsOnDisk(const QString &hostPath)
{
    struct stat st;
    return ::stat(QFile::encodeName(hostPath).constData(), &st) == 0;
}

// Case-blind matches found before, by folder and folded name: listing a
// folder for every component of every path would cost more than the rest.
QHash<QString, QString> &knownMatches()
{
    static QHash<QString, QString> matches;
    return matches;
}

// The entry of `folder` that matches `name`: the exact spelling when it
// exists, else the first case-blind match, else nothing.
std::optional<QString> matchEntry(const QString &folder, const QString &name)
{
    const QString exact = folder + QLatin1Char('/') + name;
    if (existsOnDisk(exact))
        return name;
    const QString key = folder + QLatin1Char('/') + name.toCaseFolded();
    auto &known = knownMatches();
    const auto found = known.constFind(key);
    if (found != known.constEnd() && existsOnDisk(folder + QLatin1Char('/') + *found))
        return *found;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            if (known.size() > 4096)
                known.clear();
            known.insert(key, entry);
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> driveRoot(QChar letter)
{
    const QChar upper = letter.toUpper();
    const QByteArray var = "NEMTARO_DRIVE_" + QString(upper).toLatin1();
    const QString set = qEnvironmentVariable(var.constData());
    if (!set.isEmpty())
        return QDir::cleanPath(set);
    if (upper == QLatin1Char('C')) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        return base + QStringLiteral("/nemtaro/drive_c");
    }
    return std::nullopt;
}

bool validPath(const QString &path)
{
    // the system calls would end the path at a NUL, so "C:..\0" named the folder
    // above the drive; Windows refuses control characters in names as well
    return std::none_of(path.cbegin(), path.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

std::optional<QString> resolve(const QString &windowsPath)
{
    if (!validPath(windowsPath))
        return std::nullopt;
    // a host path (from a file dialog) is already resolved
    if (windowsPath.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(windowsPath);
    QString path = windowsPath;
    while (path.endsWith(QLatin1Char(' ')))
        path.chop(1);
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));

    QString host;
    QString top; // the drive's folder, above which ".." does not climb, as on Windows
    if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter()) {
        const auto root = driveRoot(path[0]);
        if (!root)
            return std::nullopt;
        host = top = *root;
        path = path.mid(2);
    } else if (path.startsWith(QLatin1Char('\\'))) {
        const auto root = driveRoot(QLatin1Char('C'));
        host = top = *root;
    } else {
        host = QDir::currentPath();
    }

    bool matching = true;
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (host != top)
                host = QFileInfo(host).path();
            continue;
        }
        std::optional<QString> held;
        if (matching)
            held = matchEntry(host, part);
        matching = held.has_value();
        host += QLatin1Char('/') + held.value_or(part);
    }
    return host;
}

QString heldName(const QString &windowsPath)
{
    const auto host = resolve(windowsPath);
    if (!host || !QFileInfo::exists(*host))
        return {};
    return QFileInfo(*host).fileName();
}

bool fileExists(const QString &windowsPath)
{
    const auto host = resolve(windowsPath);
    return host && QFileInfo(*host).isFile();
}

bool folderExists(const QString &windowsPath)
{
    const auto host = resolve(windowsPath);
    return host && QFileInfo(*host).isDir();
}

} // namespace platform
