/*
 * Builds the two message boxes of a search, one from the shared fields of an entry, the other from
 * a failure's number and text; the translation box alone hands the user's answer back.
 */
#include "dictionary/searchboxes.h"

#include "shared/modulo1.h"

namespace dictionary {

platform::Answer traduzioneBox(platform::Dialogs &dialogs, const shared::Modulo1 &m)
{
    const QString text = QStringLiteral("1) -  ") + m.campoitaliano + QStringLiteral("\n\n2) -  ")
        + m.campotraslitterazione + QStringLiteral("\n\nNote: ") + m.camponote;
    return dialogs.message(text, platform::Buttons::OkCancel, platform::Icon::None, 1, QStringLiteral("Traduzione"));
}

void erroreDizioBox(platform::Dialogs &dialogs, int number, const QString &description)
{
    const QString text = QStringLiteral("C'e' un errore nel file dizio.txt ERR> ") + QString::number(number)
        + QLatin1Char('\n') + description + QStringLiteral("\nCi sono caratteri in meno o in più nel file !");
    // The answer is dropped, as OK is the sole button.
    dialogs.message(text, platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("ERRORE"));
}

} // namespace dictionary
