#pragma once
#include <QString>

namespace demo {

// Writes the pictures of the program's own windows, drawn from the hieroglyph
// font, as PNG files into a folder: the About picture, the seven numeral
// signs, the worked examples of the numerals table and the background of the
// sign-folder chooser. The error, or empty.
QString writeLayoutPictures(const QString &folder, const QString &fontPath);

} // namespace demo
