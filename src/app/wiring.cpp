/*
 * Hands the same Nemtaro to the eleven subsystem wirings in turn, wireMain first and wireAbout
 * last.
 */
#include "app/wiring.h"

namespace app {

void wireAll(Nemtaro &n)
{
    wireMain(n);
    wireKeyboard(n);
    wireSignLine(n);
    wireDictionary(n);
    wireSearch(n);
    wireCards(n);
    wireNameWriter(n);
    wirePrinting(n);
    wireFavourites(n);
    wireSettings(n);
    wireAbout(n);
}

} // namespace app
