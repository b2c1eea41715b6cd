/*
 * Registers itself as Qt's handler for file: URLs; other schemes pass through.
 */
#include "browser.h"

#include <QDesktopServices>

Browser::Browser()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

Browser::~Browser()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}
