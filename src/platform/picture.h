#pragma once
#include <QImage>
#include <QString>

namespace platform {

// Loads a picture file (GIF, PNG, JPEG, BMP) named by a Windows path;
// a null image when the file is missing or does not decode.
QImage loadPicture(const QString &windowsPath);

} // namespace platform
