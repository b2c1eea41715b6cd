#pragma once
#include "demosources.h"
#include "installwriter.h"

namespace demo {

// The text files of the demo install: settings, undo snapshot, favourites,
// dictionary, cards and the registry stand-in.
bool writeTexts(const DemoSources &sources, InstallWriter &writer);

} // namespace demo
