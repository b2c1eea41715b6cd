// The sign line's controls on Form1: the display cells, the delete and clear
// buttons, the four moves, Undo and the line's code box.
#include "app/nemtaro.h"
#include "ui/picturebox.h"
#include "app/wiring.h"

#include <QToolButton>

namespace app {

void wireSignLine(Nemtaro &n)
{
    signline::SignLine &line = n.signLine;
    Form1 &form = n.form1();

    line.setShowCards([&n] { n.showForm6(); });

    for (int i = 0; i < signline::Display::cells; ++i)
        n.onClicked(form.Tavrel[i], [&line, i] { line.Tavrel_Click(i); });
    n.onClicked(form.Command1, [&line] { line.Command1_Click(); });
    n.onClicked(form.Command10, [&line] { line.Command10_Click(); });
    n.onClicked(form.CSX, [&line] { line.CSX_Click(); });
    n.onClicked(form.CDX, [&line] { line.CDX_Click(); });
    n.onClicked(form.Command3, [&line] { line.Command3_Click(); });
    n.onClicked(form.Command4, [&line] { line.Command4_Click(); });
    n.onTriggered(form.action(QStringLiteral("undo")), [&line] { line.undo_Click(); });
    n.onTriggered(form.action(QStringLiteral("frase")), [&line] { line.frase_Click(); });
}

} // namespace app
