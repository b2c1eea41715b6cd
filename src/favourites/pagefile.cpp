/*
 * Writes favourites as one printed line per entry and reads a page back as eight text fields,
 * passing failures to the caller as a message in `error`.
 */
#include "favourites/pagefile.h"

#include "platform/textfile.h"
#include "shared/textforms.h"

namespace favourites {

bool writeFavourites(const QString &path, const Entries &entries, int count, QString *error)
{
    QByteArray bytes;
    // The lines are gathered in memory first, so an entry that cannot be printed ends the call
    // before the file is touched.
    for (int i = 0; i < count; ++i) {
        const auto line = shared::rigastampa(entries[i]);
        if (!line) {
            *error = QStringLiteral("Il percorso %1 non può essere scritto nel file %2.").arg(entries[i], path);
            return false;
        }
        bytes += *line;
    }
    return platform::writeWhole(path, bytes, error);
}

std::optional<PageEntries> readPage(const QString &path, QString *error)
{
    const auto bytes = platform::readWhole(path, error);
    if (!bytes)
        return std::nullopt;
    shared::FieldReader reader(*bytes);
    PageEntries entries;
    // Reading stops after the eighth field, so a page saved with nine entries loads too.
    for (QString &entry : entries) {
        const auto field = reader.nextText();
        if (!field) {
            *error = QStringLiteral("Il file %1 non è una pagina di preferiti: ha meno di otto righe.").arg(path);
            return std::nullopt;
        }
        entry = *field;
    }
    return entries;
}

} // namespace favourites
