#pragma once
#include <QString>

// Files of the demo install beyond the fixed paths of the program, relative
// to the install folder (the page's pictures relative to the page).
namespace demo::files {

inline const QString signFolder = QStringLiteral("GR");
inline const QString attachedPicture = QStringLiteral("immagini/ankh.jpg");
inline const QString page = QStringLiteral("internet/Index.htm");
inline const QString pageLogo = QStringLiteral("index_file/image001.png");
inline const QString pageBanner = QStringLiteral("index_file/image002.jpg");
inline const QString makerSite = QStringLiteral("https://www.zelmora.example/");

} // namespace demo::files
