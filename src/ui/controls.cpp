#include "ui/controls.h"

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

} // namespace ui
