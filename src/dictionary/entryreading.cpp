#include "dictionary/entryreading.h"

#include "platform/dialogs.h"

namespace dictionary {

void reportUnreadable(platform::Dialogs &dialogs, const Dictionary &d)
{
    dialogs.message(d.error(), platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("ERRORE"));
}

void reportBrokenEnd(platform::Dialogs &dialogs, const QString &path, HalfEntry left)
{
    const bool counted = left == HalfEntry::NotCounted;
    dialogs.message(QStringLiteral("Il file %1 finisce con una voce incompleta, che %2.")
                        .arg(path, counted ? QStringLiteral("non è contata") : QStringLiteral("non è stata letta")),
                    platform::Buttons::Ok, platform::Icon::Exclamation, 1,
                    counted ? QStringLiteral("Visualizza") : QStringLiteral("ATTENZIONE"));
}

} // namespace dictionary
