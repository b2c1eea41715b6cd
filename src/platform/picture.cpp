#include "platform/picture.h"

#include "platform/drives.h"

#include <QImageReader>

namespace platform {

QImage loadPicture(const QString &windowsPath)
{
    const auto host = resolve(windowsPath);
    if (!host)
        return {};
    QImageReader reader(*host);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace platform
