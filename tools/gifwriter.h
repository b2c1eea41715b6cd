#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace demo {

// The bytes of a GIF file holding an 8-bit indexed picture whose colour
// table has a power of two from 2 to 256 entries; nothing, with the reason in
// `error`, when giflib refuses it. Qt reads GIF but cannot write it.
std::optional<QByteArray> gifBytes(const QImage &indexed, QString *error);

} // namespace demo
