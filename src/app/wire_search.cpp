// The search of the sign line on Form1: Command12 and the six items of "&Ricerca".
#include "app/nemtaro.h"
#include "app/wiring.h"

#include <QToolButton>

namespace app {

void wireSearch(Nemtaro &n)
{
    dictionary::Search &search = n.search;
    dictionary::SearchModes &modes = n.searchModes;
    Form1 &form = n.form1();

    // Search is built without Form6 or dictionaryActions and reaches them through these three
    // callbacks, which are set before Command12 is connected and can start a search.
    search.showForm6 = [&n] { n.showForm6(); };
    search.italianSearch = [&n] { n.dictionaryActions.italianSearch.start(); };
    search.traduzione = [&n] { n.dictionaryActions.wordSplit.traduzione(); };

    n.onClicked(form.Command12, [&search] { search.Command12_Click(); });
    // The six items go through onTriggered, so after each one refresh hands Form1 the searchMenu
    // that searchModes was built on.
    n.onTriggered(form.action(QStringLiteral("Uguale")), [&modes] { modes.Uguale_Click(); });
    n.onTriggered(form.action(QStringLiteral("traduci")), [&modes] { modes.traduci_Click(); });
    n.onTriggered(form.action(QStringLiteral("Cerca")), [&modes] { modes.Cerca_Click(); });
    n.onTriggered(form.action(QStringLiteral("inizia")), [&modes] { modes.inizia_Click(); });
    n.onTriggered(form.action(QStringLiteral("finisce")), [&modes] { modes.finisce_Click(); });
    n.onTriggered(form.action(QStringLiteral("mancante")), [&modes] { modes.mancante_Click(); });
}

} // namespace app
