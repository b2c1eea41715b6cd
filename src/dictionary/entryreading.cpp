#include "dictionary/entryreading.h"

#include "platform/dialogs.h"

namespace dictionary {

void reportUnreadable(platform::Dialogs &dialogs, const Dictionary &d)
{
    dialogs.message(d.error(), platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("ERRORE"));
}

void reportBrokenEnd(platform::Dialogs &dialogs, const QString &path)
{
    dialogs.message(QStringLiteral("Il file %1 finisce con una voce incompleta, che non è stata letta.").arg(path),
                    platform::Buttons::Ok, platform::Icon::Exclamation, 1, QStringLiteral("ATTENZIONE"));
}

} // namespace dictionary
