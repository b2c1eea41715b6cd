/*
 * Assembles the main window from its upper area, keyboard frame, menus and status bar, then fixes
 * its size. While it runs, the closing callback decides whether it may close, and an event filter
 * lets menu shortcuts win over the letter box.
 */
#include "app/form1.h"

#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStatusBar>

namespace app {
namespace {

using ui::px;

// The status bar lies inside the client area, along its bottom, under Frame1.
constexpr int clientWidth = 11265;
constexpr int clientHeight = 7995;
constexpr int statusBarHeight = 300;

} // namespace

Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Nemtaro"));

    auto *client = new QWidget(this);
    // Both heights are converted before the subtraction, so the client and the bar add up to
    // exactly px(clientHeight), whatever the rounding.
    client->setFixedSize(px(clientWidth), px(clientHeight) - px(statusBarHeight));
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    buildUpperArea(client);
    buildFrame(client);
    buildMenus();
    buildStatusBar();
    // The layout now holds the window at its size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form1::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(px(statusBarHeight));
    const QString texts[] = {QStringLiteral("Vers. 2.1"), QStringLiteral("Termini:"), QStringLiteral("Codice:")};
    // The first panel keeps its own width; the other two share the rest equally.
    const int stretch[] = {0, 1, 1};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(texts[i], StatusBar1);
        panel->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(px(1500));
        StatusBar1->addWidget(panel, stretch[i]);
        Panel[i] = panel;
    }
    setStatusBar(StatusBar1);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // With no callback set, the window simply closes.
    if (closing && !closing())
        event->ignore();
    else
        event->accept();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // A text box would take Ctrl+Z for itself; the menu comes first.
    if (watched == Text1 && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *item : std::as_const(m_actions)) {
            if (!item->shortcut().isEmpty() && item->shortcut() == pressed) {
                // Ignoring the event and stopping it here keeps the text box from claiming the
                // key, so Qt goes on to trigger the menu's shortcut.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace app
