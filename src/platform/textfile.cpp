#include "platform/textfile.h"

#include "platform/drives.h"
#include "platform/regularfile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

std::optional<QString> hostOrError(const QString &windowsPath, QString *error)
{
    auto host = resolve(windowsPath);
    if (!host && !validPath(windowsPath))
        setError(error, QStringLiteral("Il nome del file %1 contiene caratteri non validi.").arg(windowsPath));
    else if (!host)
        setError(error, QStringLiteral("L'unità del percorso %1 non è disponibile.").arg(windowsPath));
    return host;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The file that a rewrite replaces: symbolic links are followed to the file
// they name, so the links stay. Nothing for a loop of links.
std::optional<QByteArray> linkTarget(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        char to[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), to, sizeof to);
        if (n < 0)
            return path; // no link: the file itself, or nothing yet
        if (size_t(n) >= sizeof to)
            return std::nullopt;
        QByteArray next(to, n);
        if (!next.startsWith('/'))
            next.prepend(path.left(path.lastIndexOf('/') + 1));
        path = next;
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> readWhole(const QString &windowsPath, QString *error)
{
    const auto host = hostOrError(windowsPath, error);
    if (!host)
        return std::nullopt;
    RegularFile file(*host);
    if (!file.isOpen()) {
        setError(error, QStringLiteral("Impossibile aprire il file %1.").arg(windowsPath));
        return std::nullopt;
    }
    auto bytes = file.readAll();
    if (!bytes)
        setError(error, QStringLiteral("Impossibile leggere il file %1.").arg(windowsPath));
    return bytes;
}

bool writeWhole(const QString &windowsPath, const QByteArray &bytes, QString *error)
{
    const auto host = hostOrError(windowsPath, error);
    if (!host)
        return false;
    // Written aside and renamed over the old file only once every byte is on
    // disk: a short write (disc full, file-size limit) leaves the old file whole.
    const QString failed = QStringLiteral("Impossibile scrivere il file %1.").arg(windowsPath);
    const auto target = linkTarget(QFile::encodeName(*host));
    if (!target) {
        setError(error, failed);
        return false;
    }
    const QByteArray aside = *target + ".nemtaro-new";
    struct stat old;
    const bool replaces = ::stat(target->constData(), &old) == 0;
    const int fd = ::open(aside.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // the new file keeps the mode of the one it replaces
    bool ok = fd >= 0 && (!replaces || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes)
        && ::fsync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(aside.constData(), target->constData()) == 0;
    if (!ok) {
        ::unlink(aside.constData());
        setError(error, failed);
    }
    return ok;
}

bool appendBytes(const QString &windowsPath, const QByteArray &bytes, QString *error)
{
    const auto host = hostOrError(windowsPath, error);
    if (!host)
        return false;
    // a named pipe or a device in the file's place is neither waited on nor written to
    const int fd = ::open(QFile::encodeName(*host).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    struct stat st;
    const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const off_t before = regular ? ::lseek(fd, 0, SEEK_END) : -1;
    bool ok = before >= 0 && writeAll(fd, bytes);
    // a half-written tail is cut off again, so the file stays as it was
    const bool whole = ok || before < 0 || ::ftruncate(fd, before) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    if (!ok)
        setError(error, whole ? QStringLiteral("Impossibile scrivere il file %1.").arg(windowsPath)
                              : QStringLiteral("Impossibile scrivere il file %1: la sua fine potrebbe essere "
                                               "rimasta incompleta.").arg(windowsPath));
    return ok;
}

bool removeFile(const QString &windowsPath)
{
    const auto host = resolve(windowsPath);
    return host && QFile::remove(*host);
}

} // namespace platform
