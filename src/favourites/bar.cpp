/*
 * Keeps the in-memory state of the bar's buttons; nothing here draws. Indices are not checked, so
 * callers must pass 0 to 7.
 */
#include "favourites/bar.h"

#include "favourites/entries.h"

#include <utility>

namespace favourites {

QString BarButton::name() const
{
    return visible && !picture.isNull() ? signCodeOf(value) : QString();
}

void Bar::set(int i, const QString &value, QImage picture)
{
    Cmd[i].value = value;
    Cmd[i].picture = std::move(picture);
    Cmd[i].tooltip.clear(); // a suggestion's code is set after, a favourite keeps none
}

void Bar::clear(int i)
{
    // The caption is left alone, so a deletion marker stays until clearCaptions runs.
    Cmd[i].value.clear();
    Cmd[i].picture = QImage();
    Cmd[i].tooltip.clear();
    Cmd[i].visible = false;
}

void Bar::hideAll()
{
    for (BarButton &button : Cmd)
        button.visible = false;
}

void Bar::showFilled()
{
    // Hiding drops only the flag, so after hideAll this brings back each button that still holds a
    // picture.
    for (BarButton &button : Cmd)
        button.visible = !button.picture.isNull();
}

void Bar::clearCaptions()
{
    for (BarButton &button : Cmd)
        button.caption.clear();
}

} // namespace favourites
