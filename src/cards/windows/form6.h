#pragma once
#include <QColor>
#include <QWidget>

namespace cards {

// The sign-cards window "Schede". One instance, created on first use and
// deleted when closed.
class Form6 : public QWidget
{
    Q_OBJECT

public:
    explicit Form6(QWidget *parent = nullptr);

    void setBackColour(const QColor &colour);
    QColor backColour() const { return palette().color(QPalette::Window); }
};

} // namespace cards
