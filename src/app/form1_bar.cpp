// The favourites bar of Form1 and its deletion panel, drawn from the bar's state.
#include "app/form1.h"

#include <QPushButton>
#include <QToolButton>

namespace app {

void Form1::refreshBar(const favourites::Bar &bar)
{
    for (int i = 0; i < favourites::barButtons; ++i) {
        const favourites::BarButton &state = bar.Cmd[i];
        QToolButton *button = Cmd[i];
        if (m_drawnFavourites[i] != state.picture.cacheKey()) {
            button->setIcon(state.picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(state.picture)));
            m_drawnFavourites[i] = state.picture.cacheKey();
        }
        // "Canc ?" stands under the picture of the marked favourite, shrunk to leave it room
        button->setText(state.caption);
        const bool captioned = !state.caption.isEmpty();
        button->setToolButtonStyle(captioned ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        const int side = button->height() - 6 - (captioned ? button->fontMetrics().height() : 0);
        button->setIconSize(QSize(side, side));
        button->setToolTip(state.tooltip);
        button->setAccessibleName(state.name());
        button->setVisible(state.visible);
    }
    for (QPushButton *control : {Co2, Co3, Co4, Co5})
        control->setVisible(bar.panelVisible);
    Command2->setVisible(bar.Command2Visible);
}

} // namespace app
