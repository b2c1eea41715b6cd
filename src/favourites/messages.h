#pragma once
#include <QString>

namespace platform {
class Dialogs;
}

namespace favourites {

// A favourites file that could not be written: `error` says why; the old file stays whole.
void reportNotWritten(platform::Dialogs &dialogs, const QString &error);
// A page that could not be loaded: `error` says why; the bar stays as it was.
void reportNotLoaded(platform::Dialogs &dialogs, const QString &error);

} // namespace favourites
