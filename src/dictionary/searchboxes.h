#pragma once
#include "platform/dialogs.h"

#include <QString>

namespace shared {
struct Modulo1;
}

namespace dictionary {

// The translation box of one entry: campoitaliano, campotraslitterazione and
// camponote as they stand; OK or Cancel.
platform::Answer traduzioneBox(platform::Dialogs &dialogs, const shared::Modulo1 &m);

// The error box of a search that cannot go on: the failure's number and description.
void erroreDizioBox(platform::Dialogs &dialogs, int number, const QString &description);

} // namespace dictionary
