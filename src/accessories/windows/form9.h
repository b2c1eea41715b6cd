#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace accessories {

class Printing;

// form9 "Stampa": a small page with rulers on which the two markers show
// where the sign row and the text will be printed.
class Form9 : public QWidget
{
    Q_OBJECT
public:
    explicit Form9(Printing &printing, QWidget *parent = nullptr);

    // Redraws the controls from the print settings.
    void refresh();

    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QLabel *signMarker = nullptr; // Label1(0)
    QLabel *textMarker = nullptr; // Label1(1)
    QLabel *P = nullptr;
    QLineEdit *Text1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Printing &m_printing;
};

} // namespace accessories
