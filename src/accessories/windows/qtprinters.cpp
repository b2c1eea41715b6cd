/*
 * Looks up the system's default printer afresh on each call and prints one page on it through Qt.
 */
#include "accessories/windows/qtprinters.h"

#include "accessories/pagepainting.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace accessories {

bool QtPrinters::hasDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool QtPrinters::printOnDefault(const Form7 &page)
{
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Stampa"));
    // The printer state is read only after renderPage has succeeded; an error left there also
    // makes the result false.
    return renderPage(printer, page) && printer.printerState() != QPrinter::Error;
}

} // namespace accessories
