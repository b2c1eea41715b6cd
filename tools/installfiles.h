#pragma once
#include <QString>

// Files of the demo install beyond the fixed paths of the program, relative
// to the install folder (the update page's pictures relative to its folder).
namespace demo::files {

inline const QString signFolder = QStringLiteral("GR");
inline const QString attachedPicture = QStringLiteral("immagini/ankh.jpg");
inline const QString pageFolder = QStringLiteral("internet");
inline const QString pageLogo = QStringLiteral("index_file/image001.png");
inline const QString pageBanner = QStringLiteral("index_file/image002.jpg");

} // namespace demo::files
