// The menu "&Geroglifici": adding the first sign of the line to the card of
// the selected tab, and taking it out.
#include "cards/signcards.h"

#include "cards/cardfiles.h"
#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"

namespace cards {

namespace {

const QString domanda = QStringLiteral("Domanda di sistema:");

} // namespace

void SignCards::aggiungi_Click()
{
    const QString n = tabCaption(m_tab);
    const auto path = selectedCardFile();
    if (!path)
        return;
    // a card edited by hand may hold more than the buttons can show
    if (readFields(*path).value_or(QStringList()).size() >= buttonCount)
        return stop(QStringLiteral("La scheda [") + n + QStringLiteral("] è già piena \r\r"
                                                                      "Per aggiungere un geroglifico è neccessario "
                                                                      "eliminarne almeno uno !"));
    if (m.lineadisplay.isEmpty())
        return stop(QStringLiteral("Sul display non è presente il geroglifico da aggiungere \r\r"
                                   "Digitare prima il geroglifico selezionandolo dalle schede alfabetiche e "
                                   "ripetere l'operazione"));
    if (!ask(QStringLiteral("Aggiungo il geroglifico, presente sul display, alla scheda [") + n + QStringLiteral("] ?"),
             domanda, platform::Icon::Question))
        return;
    QString error;
    if (!appendLine(*path, m.lineadisplay.left(3), &error))
        return writeFailed(error);
    hideButtons();
    loadCard(path, shared::paths::cardsSignFolder);
}

void SignCards::elimina_Click()
{
    const QString n = tabCaption(m_tab);
    const auto path = selectedCardFile();
    if (!path)
        return;
    const auto entries = readFields(*path);
    if (entries && entries->size() == 1)
        return stop(QStringLiteral("La scheda [") + n + QStringLiteral("] contiene un solo geroglifico. \r\r"
                                                                      "Non posso lasciare la scheda vuota !\r\r"
                                                                      "Aggiungere prima un geroglifico e poi "
                                                                      "eliminare il presente."));
    if (m.lineadisplay.isEmpty())
        return stop(QStringLiteral("Sul display non è presente il geroglifico da eliminare \r\r"
                                   "Digitare prima il geroglifico selezionandolo dalla presente scheda e "
                                   "ripetere l'operazione."));
    if (!ask(QStringLiteral("Elimino il geroglifico, presente sul display, alla scheda [") + n + QStringLiteral("] ?"),
             domanda, platform::Icon::Question))
        return;
    // every entry is kept in its order but the sign's, those past the 48th too;
    // a card whose file is missing stays missing
    if (entries) {
        const QString s = m.lineadisplay.left(3);
        QStringList kept;
        for (const QString &entry : *entries)
            if (entry != s && !entry.isEmpty())
                kept << entry;
        QString error;
        if (!writeLines(*path, kept, &error))
            return writeFailed(error);
    }
    hideButtons();
    loadCard(path, shared::paths::cardsSignFolder);
}

} // namespace cards
