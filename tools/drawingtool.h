#pragma once
#include <QString>
#include <functional>

namespace demo {

// The main of a tool that draws into a folder: "<tool> <folder> [--font <ttf>]",
// without a screen. `make` returns its error, or empty.
int runDrawingTool(int argc, char **argv, const char *usage,
                   const std::function<QString(const QString &folder, const QString &fontPath)> &make);

} // namespace demo
