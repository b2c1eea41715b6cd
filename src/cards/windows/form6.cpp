#include "cards/windows/form6.h"

namespace cards {

Form6::Form6(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Schede"));
    setAutoFillBackground(true);
}

void Form6::setBackColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

} // namespace cards
