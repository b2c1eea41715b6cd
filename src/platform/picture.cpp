#include "platform/picture.h"

#include "platform/drives.h"
#include "platform/regularfile.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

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
    RegularFile file(*host);
    if (!file.isOpen())
        return {};
    const struct stat &st = file.status();
    const qint64 mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    auto &cache = decoded();
    const auto found = cache.constFind(*host);
    if (found != cache.constEnd() && found->size == st.st_size && found->mtimeNs == mtimeNs && found->inode == st.st_ino)
        return found->image;

    const auto bytes = file.readAll();
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (cache.size() > 2048)
        cache.clear();
    cache.insert(*host, {st.st_size, mtimeNs, quint64(st.st_ino), image});
    return image;
}

} // namespace platform
