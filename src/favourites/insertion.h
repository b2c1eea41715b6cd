#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace favourites {

// The main window's insertion of a sign (inserisci): the code and the
// position are the caller's own variables.
using Insertion = std::function<void(QString &code, int16_t &pos)>;

} // namespace favourites
