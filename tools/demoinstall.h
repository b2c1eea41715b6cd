#pragma once
#include <QString>

namespace demo {

// Makes the demo install under driveC/programmi/Sabrel from the sources in
// `sourceFolder`, drawing the sign pictures from the font at `fontPath`. An
// install already there is replaced whole. Returns what went wrong, or an
// empty text. Needs a QGuiApplication.
QString makeDemoInstall(const QString &driveC, const QString &fontPath, const QString &sourceFolder);

} // namespace demo
