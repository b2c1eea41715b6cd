// The favourites bar's controls: the eight buttons, the memory buttons, the
// deletion panel and the menu items of the favourites and the insertion type.
#include "app/nemtaro.h"
#include "app/wiring.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace app {
namespace {

// A favourite acts when a mouse button goes down on it, not at the click.
class MouseDown : public QObject
{
public:
    // The button is the parent and so owns the filter, which is why nothing keeps or deletes the
    // pointer made by new.
    MouseDown(Nemtaro &n, QToolButton *button, int index)
        : QObject(button)
        , n(n)
        , m_index(index)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt reports the second press of a quick pair as a double click instead of a press, so
        // without the second test a fast repeat on the same favourite would be lost.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            // Going through run redraws Form1 after the handler, as onClicked does for ordinary
            // buttons.
            n.run([this, button] { n.favouritesBar.Cmd_MouseDown(m_index, button); });
        }
        // False lets the event go on to the button, which still shows itself pressed.
        return false;
    }

private:
    Nemtaro &n;
    int m_index;
};

} // namespace

void wireFavourites(Nemtaro &n)
{
    Form1 &form = n.form1();
    // These references name members of n, not locals, so the handlers that capture them stay valid
    // after this function returns, as long as n lives.
    favourites::FavouritesBar &bar = n.favouritesBar;
    favourites::Pages &pages = n.favouritesPages;
    favourites::Facilitated &facilitated = n.facilitated;

    n.keyboard.setFacilitatedStep([&facilitated](QString &code, int16_t &pos) { facilitated.step(code, pos); });

    // The position in Cmd is the index the handler receives, counted from 0: a press on
    // form.Cmd[2] calls Cmd_MouseDown with 2.
    for (int i = 0; i < int(form.Cmd.size()); ++i)
        form.Cmd[i]->installEventFilter(new MouseDown(n, form.Cmd[i], i));
    n.onClicked(form.Co2, [&bar] { bar.Co2_Click(); });
    n.onClicked(form.Co3, [&bar] { bar.Co3_Click(); });
    n.onClicked(form.Co4, [&bar] { bar.Co4_Click(); });
    n.onClicked(form.Co5, [&bar] { bar.Co5_Click(); });
    n.onClicked(form.Command2, [&bar] { bar.Command2_Click(); });
    n.onClicked(form.Command5, [&pages] { pages.Command5_Click(); });
    n.onClicked(form.Command6, [&pages] { pages.Command6_Click(); });

    // The name must be the one Form1 knows the action by.
    const auto item = [&n, &form](const char *name, std::function<void()> handler) {
        n.onTriggered(form.action(QLatin1String(name)), std::move(handler));
    };
    item("prefins", [&pages] { pages.prefins_Click(); });
    item("inserici", [&bar] { bar.inserici_Click(); });
    item("elim", [&bar] { bar.elim_Click(); });
    item("nascondi", [&bar] { bar.nascondi_Click(); });
    item("se", [&pages] { pages.se_Click(); });
    item("salva", [&pages] { pages.salva_Click(); });
    item("facilitato", [&facilitated] { facilitated.facilitato_Click(); });
    item("normale", [&facilitated] { facilitated.normale_Click(); });
}

} // namespace app
