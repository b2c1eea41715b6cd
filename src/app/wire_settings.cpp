// "&Opzioni" > "&Preferenze colori" and "&Dir geroglifici": Form5 repaints
// Form1, and a folder confirmed in Sysform has Form1 load again from it.
#include "app/nemtaro.h"
#include "app/wiring.h"

namespace app {

void wireSettings(Nemtaro &n)
{
    n.form1Colours.changed = [&n] { n.refresh(); };
    n.onTriggered(n.form1().action(QStringLiteral("colore")), [&n] { n.colourSettings.colore_Click(); });
    n.onTriggered(n.form1().action(QStringLiteral("percorso")), [&n] { n.folderChooser.percorso_Click(); });
    n.folderChooser.confirmed = [&n] {
        n.form1().show();
        n.Form_Load();
    };
}

} // namespace app
