/*
 * Builds buttons with name, place and tooltip set in one call, and changes the font and back
 * colour of existing widgets. A new button belongs to the parent it is given, which deletes it.
 */
#include "ui/controls.h"

#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

namespace ui {

QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QToolButton *graphicalButton(QWidget *parent, const QString &name, const QRect &geometry,
                             const QString &tooltip, const QIcon &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(icon);
    // Three pixels stay free on each side: a 38 by 38 button gets a 32 by 32 icon.
    button->setIconSize(geometry.size() - QSize(6, 6));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip.isEmpty() ? name : tooltip);
    return button;
}

QPushButton *commandButton(QWidget *parent, const QString &name, const QRect &geometry,
                           const QString &caption, const QString &tooltip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolTip(tooltip);
    return button;
}

void setBoldFont(QWidget *widget, qreal pointSize)
{
    // Starting from the widget's own font keeps its family and other traits.
    QFont font = widget->font();
    font.setBold(true);
    font.setPointSizeF(pointSize);
    widget->setFont(font);
}

void setBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Both roles are set because buttons paint their face from Button; backColour reads Window, so
    // the two must stay equal.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and the parent's shows
    // through.
    widget->setAutoFillBackground(true);
}

QColor backColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

} // namespace ui
