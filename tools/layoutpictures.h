#pragma once
#include <QString>
#include <QStringList>

namespace demo {

// The pictures of the program's own windows, drawn from the hieroglyph font:
// the About picture, the seven numeral signs, the worked examples of the
// numerals table and the background of the sign-folder chooser.
QStringList layoutPictureNames();

// Writes them as PNG files into a folder; the error, or empty.
QString writeLayoutPictures(const QString &folder, const QString &fontPath);

} // namespace demo
