#include "dictionary/entrysigns.h"

#include "signline/display.h"

namespace dictionary {

void showEntrySigns(signline::Display &display, const QString &folder, const QString &codici, EntryShown shown)
{
    const bool ofLine = shown == EntryShown::WordOfLine;
    display.clearAll();
    if (ofLine)
        display.clearBorders();
    for (int k = 0; k < signline::Display::cells && 3 * k < codici.size(); ++k) {
        const QString code = codici.mid(3 * k, 3);
        display.show(k, folder, code, ofLine ? k : -1);
        if (ofLine)
            display.setTooltip(k, code);
    }
}

} // namespace dictionary
