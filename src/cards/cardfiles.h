#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace cards {

// The files of the card folder: printed lines, read with the field reading.

// Every field of the file in order; nothing when it cannot be read.
std::optional<QStringList> readFields(const QString &path);
// The first field, empty when the file is missing or empty.
QString firstField(const QString &path);

// Writes the file anew with one printed line per text, aside first, so a
// failure leaves the old file whole. The error text is ready to be shown.
bool writeLines(const QString &path, const QStringList &lines, QString *error);
// Adds one printed line at the end, creating the file when missing; a last
// line without its line end gets one first, so the two do not merge.
bool appendLine(const QString &path, const QString &line, QString *error);

} // namespace cards
