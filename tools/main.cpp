// nemtaro_make_demo <driveCfolder> [--font <ttf>]: writes the demo install
// under <driveCfolder>/programmi/Sabrel.
#include "demoinstall.h"
#include "drawingtool.h"

int main(int argc, char **argv)
{
    return demo::runDrawingTool(argc, argv, "nemtaro_make_demo <driveCfolder> [--font <ttf>]",
                                [](const QString &driveC, const QString &fontPath) {
                                    return demo::makeDemoInstall(driveC, fontPath, QStringLiteral(":/demo"));
                                });
}
