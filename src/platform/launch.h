#pragma once
#include <QString>

namespace platform {

// Starts another program with no arguments and no shell between, detached
// from this one. False when it does not exist or cannot be started.
bool startProgram(const QString &windowsPath);

// Hands a local file (a web page) to the desktop's browser; false when none
// can be started.
bool openPage(const QString &hostPath);

} // namespace platform
