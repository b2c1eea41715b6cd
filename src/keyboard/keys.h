#pragma once
#include <QImage>
#include <QString>
#include <array>

namespace keyboard {

// One key tasto(k) as Form1 draws it.
struct Key
{
    QImage picture; // null: the key is blank
    QString code;   // the code of the sign shown, empty when blank (accessible name)
};

using Keys = std::array<Key, 53>;

} // namespace keyboard
