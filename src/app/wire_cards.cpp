// The sign-cards window from Form1: Command7 and "&Visualizza" > "&Schede".
#include "app/nemtaro.h"
#include "app/wiring.h"
#include "cards/windows/form6.h"
#include "ui/twips.h"

#include <QToolButton>

namespace app {
namespace {

// Opened again, the window keeps its tab and card and only comes back to its place.
void Command7_Click(Nemtaro &n)
{
    n.signCards.open();
    const Form1 &form1 = n.form1();
    const QPoint place = form1.pos() + QPoint(0, ui::px(3300));
    cards::Form6 &form6 = n.form6();
    form6.move(place);
    n.showForm6();
    // Where the window system frames a new window only once it is on screen,
    // the move put its inside where its frame goes: it goes in by Form1's frame.
    if (form6.geometry().topLeft() == form6.pos())
        form6.move(place + form1.geometry().topLeft() - form1.pos());
}

void schede_Click(Nemtaro &n)
{
    Command7_Click(n);
}

} // namespace

void wireCards(Nemtaro &n)
{
    n.onClicked(n.form1().Command7, [&n] { Command7_Click(n); });
    n.onTriggered(n.form1().action(QStringLiteral("schede")), [&n] { schede_Click(n); });
    n.onRefresh([&n] {
        if (cards::Form6 *form6 = n.form6IfLoaded())
            form6->refresh();
    });
}

} // namespace app
