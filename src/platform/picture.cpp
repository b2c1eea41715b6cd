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
    QImage image; // with few colours, one byte a pixel
    QImage::Format format; // as decoded, and as given back
};

// The picture in one byte a pixel, when that loses nothing: a sign has a few
// colours, and kept decoded it would take four bytes a pixel.
QImage compact(const QImage &image)
{
    if (image.depth() <= 8)
        return image;
    const QImage small = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (small.isNull() || small.convertToFormat(image.format()) != image)
        return image;
    return small;
}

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
        return found->image.format() == found->format ? found->image : found->image.convertToFormat(found->format);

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
    cache.insert(*host, {identity, compact(image), image.format()});
    return image;
}

} // namespace platform
