#include "platform/picture.h"

#include "platform/drives.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <sys/stat.h>

namespace platform {
namespace {

// Pictures decoded before, kept while their file is unchanged: a search or a
// group load shows the same few signs again and again.
struct Decoded
{
    qint64 size = 0;
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    QImage image;
};

QHash<QString, Decoded> &decoded()
{
    static QHash<QString, Decoded> cache;
    return cache;
}

} // namespace

QImage loadPicture(const QString &windowsPath)
{
    const auto host = resolve(windowsPath);
    if (!host)
        return {};
    struct stat st;
    if (::stat(QFile::encodeName(*host).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    const qint64 mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    auto &cache = decoded();
    const auto found = cache.constFind(*host);
    if (found != cache.constEnd() && found->size == st.st_size && found->mtimeNs == mtimeNs && found->inode == st.st_ino)
        return found->image;

    QImageReader reader(*host);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (cache.size() > 2048)
        cache.clear();
    cache.insert(*host, {st.st_size, mtimeNs, quint64(st.st_ino), image});
    return image;
}

} // namespace platform
