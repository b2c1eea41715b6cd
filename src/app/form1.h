#pragma once
#include "favourites/bar.h"
#include "keyboard/keys.h"
#include "shared/colours.h"
#include "shared/maintexts.h"
#include "shared/searchmenu.h"
#include "signline/display.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QToolButton;

namespace ui {
class PictureBox;
}

namespace app {

// What Form1 draws: one view of the program's state, made for each redraw.
struct Form1View
{
    const signline::Display &display;
    const keyboard::Keys &keys;
    const QString &letter; // the letter box, as the keyboard holds it
    int group = 1;         // the scroll bar
    const shared::SearchMenu &searchMenu;
    const shared::MainTexts &texts;
    const shared::Colours &colours;
    const favourites::Bar &bar;
    bool command1Enabled = false; // a display cell is selected
};

// The main window: its controls, named as the program names them, and a
// redraw from the state. It holds no state of its own beyond its controls.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    Form1();

    // Upper area: the display and the commands of the sign line.
    QFrame *Shape1 = nullptr;
    std::array<ui::PictureBox *, 12> Tavrel{};
    QLabel *Label1 = nullptr;
    std::array<QToolButton *, 8> Cmd{};
    QPushButton *Command5 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Co5 = nullptr;
    QPushButton *Co3 = nullptr;
    QPushButton *Co2 = nullptr;
    QPushButton *Co4 = nullptr;
    QPushButton *Command2 = nullptr;
    QToolButton *Command1 = nullptr;
    QToolButton *Command10 = nullptr;
    QToolButton *Command8 = nullptr;
    QToolButton *Command12 = nullptr;
    QToolButton *CSX = nullptr;
    QToolButton *CDX = nullptr;
    QToolButton *Command3 = nullptr;
    QToolButton *Command4 = nullptr;

    // Lower area: the keyboard frame.
    QFrame *Frame1 = nullptr;
    std::array<QToolButton *, 53> tasto{};
    QScrollBar *HScroll1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QToolButton *Command7 = nullptr;
    QToolButton *OLE1 = nullptr;

    QStatusBar *StatusBar1 = nullptr;
    std::array<QLabel *, 3> Panel{}; // panels 1 to 3 at indices 0 to 2

    // Menus and menu items by their names ("File", "Uguale", "sepa(2)", ...).
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    QAction *action(const QString &name) const { return m_actions.value(name); }

    // Redraws what changed since the last call.
    void refresh(const Form1View &view);

    // Asked when the window is about to close; false keeps it open.
    std::function<bool()> closing;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUpperArea(QWidget *client);
    void buildFrame(QWidget *client);
    void buildMenus();
    void buildStatusBar();

    // The letter box and the scroll bar as the keyboard holds them.
    void refreshGroup(const QString &letter, int value);
    // The favourites bar and its deletion panel.
    void refreshBar(const favourites::Bar &bar);
    void refreshCells(const signline::Display &display);
    void refreshKeys(const keyboard::Keys &keys);
    void refreshMenu(const shared::SearchMenu &searchMenu);
    void refreshColours(const shared::Colours &colours);

    QHash<QString, QMenu *> m_menus;
    QHash<QString, QAction *> m_actions;

    // What the widgets show, so that a refresh touches only what changed.
    struct DrawnCell
    {
        qint64 picture = 0;
        QString code;
        QString tooltip;
        bool raised = false;
    };
    std::array<DrawnCell, 12> m_drawnCells;
    struct DrawnKey
    {
        qint64 picture = 0;
        QString code;
    };
    std::array<DrawnKey, 53> m_drawnKeys;
    std::array<qint64, favourites::barButtons> m_drawnFavourites{};
    std::optional<shared::Colours> m_drawnColours;
};

} // namespace app
