// "&File" > "&Stampa": the print settings window and its page.
#include "app/nemtaro.h"
#include "app/wiring.h"

namespace app {

void wirePrinting(Nemtaro &n)
{
    n.onTriggered(n.form1().action(QStringLiteral("stampa")), [&n] { n.printing.stampa_Click(); });
}

} // namespace app
