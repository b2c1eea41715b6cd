#pragma once
#include <QPushButton>

namespace ui {

// A command button whose caption wraps onto more lines when it does not fit
// on one, as captions of narrow buttons do on Windows.
class WrappingButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A wrapping button with its caption, named and placed.
WrappingButton *wrappingButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption);

} // namespace ui
