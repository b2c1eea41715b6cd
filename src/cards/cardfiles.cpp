/*
 * Reads and writes the card folder's files as lists of texts. Reading takes in the whole file and
 * cuts it into fields. Writing encodes the texts first and goes to the disk only when that has
 * worked, so a text that cannot be encoded leaves the file alone.
 */
#include "cards/cardfiles.h"

#include "platform/textfile.h"
#include "shared/textforms.h"

namespace cards {
namespace {

void unencodable(const QString &path, QString *error)
{
    if (error)
        *error = QStringLiteral("Il testo contiene caratteri che il file %1 non può contenere.").arg(path);
}

} // namespace

std::optional<QStringList> readFields(const QString &path)
{
    // Unreadable gives nothing, not an empty list; elimina_Click relies on this to leave a missing
    // card missing.
    const auto bytes = platform::readWhole(path);
    if (!bytes)
        return std::nullopt;
    QStringList fields;
    shared::FieldReader reader(*bytes);
    while (const auto field = reader.nextText())
        fields << *field;
    return fields;
}

QString firstField(const QString &path)
{
    const auto bytes = platform::readWhole(path);
    if (!bytes)
        return {};
    return shared::FieldReader(*bytes).nextText().value_or(QString());
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        const auto printed = shared::rigastampa(line);
        if (!printed) {
            unencodable(path, error);
            return false;
        }
        bytes += *printed;
    }
    return platform::writeWhole(path, bytes, error);
}

bool appendLine(const QString &path, const QString &line, QString *error)
{
    auto printed = shared::rigastampa(line);
    if (!printed) {
        unencodable(path, error);
        return false;
    }
    // With a01 as the old last bytes, \r\n goes in before the new line; a missing or empty file
    // gets none.
    const auto old = platform::readWhole(path);
    if (old && !old->isEmpty() && !old->endsWith('\n') && !old->endsWith('\r'))
        printed->prepend("\r\n");
    return platform::appendBytes(path, *printed, error);
}

} // namespace cards
