#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace signline {

// The one-level undo file Undo.dat: "file undo", the line, cursore,
// offsetdisplay and the insertion position, one printed line each.
struct UndoSnapshot
{
    QString lineadisplay;
    uint8_t cursore = 0;
    int16_t offsetdisplay = 0;
    int16_t posinserimento = 0;
};

// Writes Undo.dat anew; false when it cannot be written (the old file stays).
bool writeUndoSnapshot(const UndoSnapshot &snapshot);

// Reads Undo.dat; nothing when it is missing, holds fewer than five fields or
// a number that is not a whole number of its type.
std::optional<UndoSnapshot> readUndoSnapshot();

} // namespace signline
