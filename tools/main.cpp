// nemtaro_make_demo <driveCfolder> [--font <ttf>]: writes the demo install
// under <driveCfolder>/programmi/Sabrel.
#include "demoinstall.h"
#include "signdrawing.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    // the pictures are drawn without a screen
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList arguments = app.arguments().mid(1);
    QString fontPath = demo::defaultFontPath;
    const qsizetype fontOption = arguments.indexOf(QStringLiteral("--font"));
    if (fontOption >= 0 && fontOption + 1 < arguments.size()) {
        fontPath = arguments[fontOption + 1];
        arguments.remove(fontOption, 2);
    }
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: nemtaro_make_demo <driveCfolder> [--font <ttf>]\n");
        return 2;
    }
    const QString error = demo::makeDemoInstall(arguments.first(), fontPath, QStringLiteral(":/demo"));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "nemtaro_make_demo: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
