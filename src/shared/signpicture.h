#pragma once
#include <QString>

namespace shared {

// The picture of a sign: folder + "\" + code + ".gif". A code in upper case
// names the same file, since names are matched case-blind.
inline QString immaginesegno(const QString &folder, const QString &code)
{
    return folder + QLatin1Char('\\') + code + QStringLiteral(".gif");
}

} // namespace shared
