/*
 * Turns a search mode into its Italian caption from a fixed table.
 */
#include "shared/searchmenu.h"

namespace shared {

QString modeLabel(uint8_t mode, LabelWriter writer)
{
    static const char *const labels[] = {
        "TIPO RICERCA: Termine presente", "TIPO RICERCA: Dividi in parole", "TIPO RICERCA: Cerca simile",
        "TIPO RICERCA: Inizia per...",    "TIPO RICERCA: Finisce per...",
    };
    // The table has five entries read at mode - 1, so 0 or 6 would index outside it.
    if (mode < 1 || mode > 5)
        return {};
    if (mode == 3 && writer == LabelWriter::Menu)
        return QStringLiteral("TIPO RICERCA: Cerca Simile");
    return QString::fromLatin1(labels[mode - 1]);
}

} // namespace shared
