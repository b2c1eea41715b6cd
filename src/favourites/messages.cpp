/*
 * Shows the failure messages for favourites files: the caller's error text, then a line on what
 * stayed unchanged, with a critical icon for a failed write and an exclamation for a failed load.
 */
#include "favourites/messages.h"

#include "platform/dialogs.h"

namespace favourites {
namespace {

const QString title = QStringLiteral("Messaggio di sistema");

} // namespace

void reportNotWritten(platform::Dialogs &dialogs, const QString &error)
{
    dialogs.message(error + QStringLiteral("\r\rIl file è rimasto com'era."), platform::Buttons::Ok,
                    platform::Icon::Critical, 1, title);
}

void reportNotLoaded(platform::Dialogs &dialogs, const QString &error)
{
    dialogs.message(error + QStringLiteral("\r\rI preferiti visualizzati non sono cambiati."), platform::Buttons::Ok,
                    platform::Icon::Exclamation, 1, title);
}

} // namespace favourites
