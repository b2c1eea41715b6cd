#pragma once
#include <QIcon>

namespace ui {

// The pictures of the graphical command buttons, drawn here so that the
// program needs no picture files of its own.
enum class Glyph {
    DeleteSelected, // Command1
    DeleteAll,      // Command10
    AddToDictionary,// Command8
    Search,         // Command12
    Left,           // CSX
    Right,          // CDX
    ToStart,        // Command3
    ToEnd,          // Command4
    Cards,          // Command7
    Page,           // OLE1
};

QIcon paintedIcon(Glyph glyph);

} // namespace ui
