// "&Tabelle" > "&Alfabeto": the name writer, whose keys redraw Form1's line.
#include "app/nemtaro.h"
#include "app/wiring.h"

namespace app {

void wireNameWriter(Nemtaro &n)
{
    n.nameWriter.setLineChanged([&n] { n.refresh(); });
    n.onTriggered(n.form1().action(QStringLiteral("ins")), [&n] { n.nameWriterWindow.show(); });
}

} // namespace app
