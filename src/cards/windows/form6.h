#pragma once
#include <QColor>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QMenuBar;
class QPushButton;
class QTabBar;
class QToolButton;

namespace cards {

class SignCards;

// The sign-cards window "Schede": draws the card page from SignCards and
// hands the user's clicks to it. Its creation runs Form_Load.
class Form6 : public QWidget
{
    Q_OBJECT

public:
    // Runs a handler of the cards and redraws every window after it.
    using Runner = std::function<void(const std::function<void()> &handler)>;

    Form6(SignCards &cards, Runner run, QWidget *parent = nullptr);

    void setBackColour(const QColor &colour);
    QColor backColour() const { return palette().color(QPalette::Window); }

    // Redraws what changed in the state since the last call.
    void refresh();

    QMenuBar *menuBar = nullptr;
    QAction *aggiungi = nullptr;
    QAction *elimina = nullptr;
    QTabBar *TabStrip1 = nullptr;
    QComboBox *combo1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    std::array<QToolButton *, 48> Cmd{};

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    QWidget *buildPage();
    void refreshButtons();
    void refreshPersonal();

    SignCards &m_cards;
    Runner m_run;
    // what each button shows, so that a redraw touches only what changed
    std::array<qint64, 48> m_drawnPicture{};
    QStringList m_drawnList;
};

} // namespace cards
