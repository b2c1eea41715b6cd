#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// Windows-1252, the code page of every file the program reads and writes.
// The five bytes the code page leaves undefined map to the C1 controls of the
// same value, as Windows does, so every byte reads and writes back unchanged.
QString fromCp1252(QByteArrayView bytes);

// The bytes of a text, or nothing when some character has no place in the code page.
std::optional<QByteArray> toCp1252(QStringView text);

// The first character of a text that the code page cannot hold, or -1.
qsizetype firstUnencodable(QStringView text);

} // namespace platform
