#pragma once
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace accessories {

class NameWriter;

// Form2 "Alfabeto": the chart of 27 signs with their letters and the box
// Text1 whose every key goes to the name writer.
class Form2 : public QWidget
{
    Q_OBJECT
public:
    // Loads the chart: every loading of the window reads the sign folder again.
    explicit Form2(NameWriter &writer, QWidget *parent = nullptr);

    std::array<QToolButton *, 27> cmd{};
    std::array<QLabel *, 27> Label1{};
    QLineEdit *Text1 = nullptr;
    QLabel *Label2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawChart();

    NameWriter &m_writer;
};

} // namespace accessories
