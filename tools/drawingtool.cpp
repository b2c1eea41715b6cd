/*
 * Holds the shared main of the drawing tools: it sets up Qt, reads the command line, calls `make`
 * and turns the outcome into an exit code, 0 for success, 1 for an error from `make` and 2 for
 * wrong arguments.
 */
#include "drawingtool.h"

#include "signdrawing.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace demo {

int runDrawingTool(int argc, char **argv, const char *usage,
                   const std::function<QString(const QString &folder, const QString &fontPath)> &make)
{
    // the pictures are drawn without a screen
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application reads QT_QPA_PLATFORM while it is constructed, so the lines above must come
    // first; a value already set is kept.
    QGuiApplication app(argc, argv);

    QStringList arguments = app.arguments().mid(1);
    QString fontPath = defaultFontPath;
    const qsizetype fontOption = arguments.indexOf(QStringLiteral("--font"));
    // A "--font" with nothing after it stays in the list and so ends in the usage message below.
    if (fontOption >= 0 && fontOption + 1 < arguments.size()) {
        fontPath = arguments[fontOption + 1];
        arguments.remove(fontOption, 2);
    }
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    const QString error = make(arguments.first(), fontPath);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace demo
