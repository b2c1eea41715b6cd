#pragma once
#include "shared/modulo1.h"

#include <QString>
#include <array>
#include <optional>

namespace favourites {

using PageEntries = std::array<QString, 8>;

// Writes entries 0 to count - 1 of the favourites as printed lines, through
// the atomic rewrite: a failed write leaves the old file whole. On failure
// `error` holds a message ready to be shown.
using Entries = decltype(shared::Modulo1::listapreferiti);
bool writeFavourites(const QString &path, const Entries &entries, int count, QString *error);

// The first eight fields of a favourites page; nothing (and a message in
// `error`) when the file cannot be read or holds fewer than eight fields.
std::optional<PageEntries> readPage(const QString &path, QString *error);

} // namespace favourites
