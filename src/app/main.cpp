// Starts the program on the install of drive C. With --screenshot <file.png>
// it draws the main window into that file and quits, for machines without a display.
#include "app/nemtaro.h"
#include "platform/beep.h"
#include "ui/qtdialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // only the closing question ends the program
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setBeepHandler([] { QApplication::beep(); });

    // standard buttons read "Sì", "No", "Annulla"
    QTranslator italian;
    if (italian.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&italian);

    ui::QtDialogs dialogs;
    bool ended = false;
    app::Nemtaro nemtaro(dialogs, [&ended] {
        ended = true;
        QCoreApplication::exit(0);
    });
    dialogs.setParent(&nemtaro.form1());

    nemtaro.Form_Load();
    if (ended)
        return 0;
    nemtaro.form1().show();

    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype shot = arguments.indexOf(QStringLiteral("--screenshot"));
    if (shot >= 0 && shot + 1 < arguments.size()) {
        const QString file = arguments.at(shot + 1);
        QTimer::singleShot(500, &nemtaro.form1(), [&nemtaro, file] {
            QCoreApplication::exit(nemtaro.form1().grab().save(file) ? 0 : 1);
        });
    }
    return QApplication::exec();
}
