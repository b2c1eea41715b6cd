#pragma once
#include <QString>

namespace signline {
class Display;
}

namespace dictionary {

// The signs of an entry drawn from cell 0, the twelve cells cleared first; an
// entry of more than twelve signs shows its first twelve. A picture that does
// not load leaves its cell empty.
void showEntrySigns(signline::Display &display, const QString &folder, const QString &codici);

} // namespace dictionary
