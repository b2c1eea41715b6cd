#pragma once
#include <QIcon>
#include <QRect>
#include <QString>

class QPushButton;
class QToolButton;
class QColor;
class QWidget;

namespace ui {

// The name of an element of an array of controls: "tasto(52)".
QString indexedName(const char *name, int index);

// A button showing a picture and no caption; its accessible name is its
// tooltip, or its name when it has none, until a sign is drawn on it.
QToolButton *graphicalButton(QWidget *parent, const QString &name, const QRect &geometry,
                             const QString &tooltip = {}, const QIcon &icon = {});

// A button with a caption.
QPushButton *commandButton(QWidget *parent, const QString &name, const QRect &geometry,
                           const QString &caption, const QString &tooltip = {});

// A bold caption of that size.
void setBoldFont(QWidget *widget, qreal pointSize);

// The back colour of a window or control (of a button, its face).
void setBackColour(QWidget *widget, const QColor &colour);
QColor backColour(const QWidget *widget);

} // namespace ui
