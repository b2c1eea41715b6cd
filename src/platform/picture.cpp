#include "platform/picture.h"

#include "platform/drives.h"
#include "platform/fileidentity.h"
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
    FileIdentity identity;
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
    const auto identity = FileIdentity::of(st);
    auto &cache = decoded();
    const auto found = cache.constFind(*host);
    if (found != cache.constEnd() && found->identity == identity)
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
    cache.insert(*host, {identity, image});
    return image;
}

} // namespace platform
