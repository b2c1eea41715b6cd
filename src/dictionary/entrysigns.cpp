#include "dictionary/entrysigns.h"

#include "signline/display.h"

namespace dictionary {

void showEntrySigns(signline::Display &display, const QString &folder, const QString &codici)
{
    display.clearAll();
    for (int k = 0; k < signline::Display::cells && 3 * k < codici.size(); ++k)
        display.show(k, folder, codici.mid(3 * k, 3));
}

} // namespace dictionary
