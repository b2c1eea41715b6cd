/*
 * Paints a push button in two passes: the style draws it with the text taken out, then the caption
 * is drawn over it with word wrap, which the style's own label would not do.
 */
#include "ui/wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Keeps the caption 4 pixels off the sides and 2 off top and bottom.
    painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

WrappingButton *wrappingButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption)
{
    auto *button = new WrappingButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace ui
