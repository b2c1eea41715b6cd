/*
 * Sends a finished page to one of two places: the default printer or, without one, a PDF file the
 * user names. Both ways report a failure through the same message box, and a cancelled file dialog
 * ends quietly.
 */
#include "accessories/pageoutput.h"

#include "accessories/pagepainting.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace accessories {
namespace {

// An A4 sheet whose printable area holds the 20 by 25 cm page at its size.
QPageLayout pdfLayout()
{
    // A4 is 210 by 297 mm, so these margins leave 200 by 277 mm, enough for the page's 200 by 250.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 10, 5, 10),
                       QPageLayout::Millimeter);
}

void failed(platform::Dialogs &dialogs, const QString &text)
{
    dialogs.message(text, platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("Attenzione"));
}

} // namespace

void printOut(const Form7 &page, Printers &printers, platform::Dialogs &dialogs)
{
    if (printers.hasDefaultPrinter()) {
        if (!printers.printOnDefault(page))
            failed(dialogs, QStringLiteral("Stampa non riuscita: la stampante predefinita non ha accettato la pagina."));
        return;
    }

    const auto chosen = dialogs.saveFile(QStringLiteral("Stampa su file PDF"), QString(), QStringLiteral("File PDF|*.pdf"));
    if (!chosen)
        return;
    QString path = *chosen;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");

    // a file that cannot be written whole leaves the one there unchanged
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        // The writer lives only in this block, so it is destroyed before the file is committed
        // below.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Stampa"));
        writer.setPageLayout(pdfLayout());
        written = renderPage(writer, page);
    }
    // When the drawing failed, commit is not called and QSaveFile discards what was written.
    if (!written || !file.commit())
        failed(dialogs, QStringLiteral("Stampa non riuscita: impossibile scrivere il file %1.").arg(QDir::toNativeSeparators(path)));
}

} // namespace accessories
