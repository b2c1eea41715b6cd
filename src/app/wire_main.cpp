// Form1's own handlers: the exit.
#include "app/nemtaro.h"
#include "app/wiring.h"

namespace app {

void wireMain(Nemtaro &n)
{
    n.onTriggered(n.form1().action(QStringLiteral("Esci")), [&n] { n.Esci_Click(); });
    n.form1().closing = [&n] { return n.Form_Unload(); };
}

} // namespace app
