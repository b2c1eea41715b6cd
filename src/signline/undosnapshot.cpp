/*
 * Saves and reloads one undo state as five fields, whose order the two functions must share. The
 * writer builds all its bytes before touching the file, and the reader hands back a complete
 * snapshot or nothing.
 */
#include "signline/undosnapshot.h"

#include "platform/textfile.h"
#include "shared/fixedpaths.h"
#include "shared/textforms.h"

#include <limits>

namespace signline {

bool writeUndoSnapshot(const UndoSnapshot &snapshot)
{
    const auto header = shared::rigastampa(QStringLiteral("file undo"));
    const auto line = shared::rigastampa(snapshot.lineadisplay);
    // A text that gives no printed line ends the call here, with the file on disk untouched.
    if (!header || !line)
        return false;
    const QByteArray bytes = *header + *line + shared::rigastampa(snapshot.cursore)
        + shared::rigastampa(snapshot.offsetdisplay) + shared::rigastampa(snapshot.posinserimento);
    return platform::writeWhole(shared::paths::undoDat, bytes);
}

std::optional<UndoSnapshot> readUndoSnapshot()
{
    const auto bytes = platform::readWhole(shared::paths::undoDat);
    if (!bytes)
        return std::nullopt;
    shared::FieldReader reader(*bytes);
    if (!reader.nextRaw()) // the header is never compared
        return std::nullopt;
    const auto line = reader.nextText();
    if (!line)
        return std::nullopt;
    using Limits16 = std::numeric_limits<int16_t>;
    // The ranges are checked before the narrowing casts below: a cursore of 256 is refused, where
    // uint8_t would turn it into 0.
    const auto cursore = shared::wholeNumber(reader.nextNumber(), 0, 255);
    const auto offset = shared::wholeNumber(reader.nextNumber(), Limits16::min(), Limits16::max());
    const auto pos = shared::wholeNumber(reader.nextNumber(), Limits16::min(), Limits16::max());
    if (!cursore || !offset || !pos)
        return std::nullopt;
    return UndoSnapshot{*line, uint8_t(*cursore), int16_t(*offset), int16_t(*pos)};
}

} // namespace signline
