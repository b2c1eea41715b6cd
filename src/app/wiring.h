#pragma once

namespace app {

class Nemtaro;

// Each subsystem connects the controls of the windows to its handlers in a
// wire_<subsystem>.cpp of its own; wireAll calls them all, once, at start.
void wireAll(Nemtaro &n);

void wireMain(Nemtaro &n);
void wireKeyboard(Nemtaro &n);
void wireSignLine(Nemtaro &n);
void wireDictionary(Nemtaro &n);
void wireSearch(Nemtaro &n);
void wireCards(Nemtaro &n);
void wireNameWriter(Nemtaro &n);
void wirePrinting(Nemtaro &n);
void wireFavourites(Nemtaro &n);
void wireSettings(Nemtaro &n);
void wireAbout(Nemtaro &n);

} // namespace app
