/*
 * Turns a bar entry into its sign code or its picture, telling a full path from a bare code by the
 * colon in second place.
 */
#include "favourites/entries.h"

#include "platform/picture.h"
#include "shared/signpicture.h"

#include <algorithm>

namespace favourites {

bool isPicturePath(const QString &value)
{
    return value.size() > 1 && value.at(1) == QLatin1Char(':');
}

QString signCodeOf(const QString &value)
{
    if (!isPicturePath(value))
        return value;
    // The later separator of either kind counts: "C:\x/a01.gif" is cut to "a01.gif", then to
    // "a01".
    const qsizetype slash = std::max(value.lastIndexOf(QLatin1Char('\\')), value.lastIndexOf(QLatin1Char('/')));
    QString name = value.mid(slash + 1);
    if (name.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QImage pictureOf(const QString &value, const QString &signFolder)
{
    if (value.isEmpty())
        return {};
    return platform::loadPicture(isPicturePath(value) ? value : shared::immaginesegno(signFolder, value));
}

} // namespace favourites
