// "&?" > "&Info", "&Tabelle" > "&Numeri" and "Internet" > "Connetti a Zelmora";
// the page's container OLE1 opens the page when clicked, as it did.
#include "app/nemtaro.h"
#include "app/wiring.h"

#include <QToolButton>

namespace app {

void wireAbout(Nemtaro &n)
{
    n.onTriggered(n.form1().action(QStringLiteral("Info")), [&n] { n.frmAbout.show(); });
    n.onTriggered(n.form1().action(QStringLiteral("numeri")), [&n] { n.form3.show(); });
    n.onTriggered(n.form1().action(QStringLiteral("connetti")), [&n] { n.updatePage.connetti_Click(); });
    n.onClicked(n.form1().OLE1, [&n] { n.updatePage.connetti_Click(); });
}

} // namespace app
