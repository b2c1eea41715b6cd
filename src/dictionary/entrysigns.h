#pragma once
#include <QString>

namespace signline {
class Display;
}

namespace dictionary {

// The signs of an entry drawn from cell 0, the twelve cells cleared first; an
// entry of more than twelve signs shows its first twelve. A picture that does
// not load leaves its cell empty. A hit of a search shows only pictures; a word
// the split takes from the line shows signs of the line, each with its code as
// tooltip, and no border mark.
enum class EntryShown { Hit, WordOfLine };
void showEntrySigns(signline::Display &display, const QString &folder, const QString &codici,
                    EntryShown shown = EntryShown::Hit);

} // namespace dictionary
