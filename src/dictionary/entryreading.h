#pragma once
#include "dictionary/dictionarystore.h"

#include <QString>

namespace platform {
class Dialogs;
}

namespace dictionary {

// The fields a reading of the whole file leaves behind: `read` takes the last
// complete entry as the reader takes each entry; then a half entry at the end
// leaves what its failed reading keeps.
template <typename Read>
void readThroughEnd(const Dictionary &d, shared::Modulo1 &m, Read read)
{
    if (d.size() > 0)
        read(d.size() - 1);
    if (d.brokenAtEnd())
        leggivoceInterrotta(d, m);
}

// A reader that cannot read the file says why, naming it.
void reportUnreadable(platform::Dialogs &dialogs, const Dictionary &d);

// A reader that reached a half entry at the end of the file says it left it
// out: the readers did not read it, the entry count did not count it (in a
// box titled as its others).
enum class HalfEntry { NotRead, NotCounted };
void reportBrokenEnd(platform::Dialogs &dialogs, const QString &path, HalfEntry left = HalfEntry::NotRead);

} // namespace dictionary
