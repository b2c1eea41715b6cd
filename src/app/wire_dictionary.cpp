// The word split, the Italian search, the insertion and the entry count on
// Form1: Command8, "Visualizza codice" and "Parole tradotte".
#include "app/nemtaro.h"
#include "app/wiring.h"

#include <QToolButton>

namespace app {

void wireDictionary(Nemtaro &n)
{
    dictionary::DictionaryActions &d = n.dictionaryActions;
    Form1 &form = n.form1();

    n.onClicked(form.Command8, [&d] { d.insertion.Command8_Click(); });
    n.onTriggered(form.action(QStringLiteral("codice")), [&d] { d.entryCount.codice_Click(); });
    n.onTriggered(form.action(QStringLiteral("tradotte")), [&d] { d.translatedWords.tradotte_Click(); });
}

} // namespace app
