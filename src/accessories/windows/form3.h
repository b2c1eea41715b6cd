#pragma once
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QToolButton;

namespace accessories {

// Form3 "Numeri": the seven numeral signs with their values and a picture of
// numbers written with them. Its buttons do nothing.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

    std::array<QToolButton *, 7> Command1{};
    std::array<QLabel *, 7> Label1{};
    QFrame *Line1 = nullptr;
    QLabel *Picture1 = nullptr;
};

} // namespace accessories
