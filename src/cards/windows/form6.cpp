/*
 * Draws the card window from the state in SignCards and passes the user's input back to it. The
 * constructor builds the widgets, connects them, then runs Form_Load and a first refresh. Clicks
 * go through m_run, which calls the handler and redraws afterwards. While refresh writes to the
 * tab strip and the combo box it blocks their signals, so that drawing does not come back as
 * input.
 */
#include "cards/windows/form6.h"

#include "cards/signcards.h"
#include "ui/controls.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cards {
namespace {

// The page: the personal row, then four rows of twelve sign buttons.
constexpr int margin = 120;
constexpr int rowTop = 120;
constexpr int rowHeight = 330;
// The personal row ends at 120 + 330 = 450, which leaves 150 above the buttons.
constexpr int buttonsTop = 600;
constexpr int buttonSide = 780;
// From one button's edge to the next: 780 plus a gap of 60.
constexpr int pitch = 840;
constexpr int columns = 12;

} // namespace

Form6::Form6(SignCards &cards, Runner run, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_cards(cards)
    , m_run(std::move(run))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Schede"));
    setAutoFillBackground(true);

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setUsesScrollButtons(true);
    TabStrip1->setExpanding(false);
    TabStrip1->setElideMode(Qt::ElideNone);
    for (int t = 1; t <= tabCount; ++t)
        TabStrip1->addTab(t == personalTab ? personalCaption : tabCaptions[size_t(t - 1)]);

    buildMenu();
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TabStrip1);
    layout->addWidget(buildPage());

    // Connected after the tabs are in, since adding the first one emits currentChanged. The strip
    // counts from 0 and the cards from 1, hence index + 1.
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this](int index) { m_run([this, index] { m_cards.TabStrip1_Click(index + 1); }); });
    // Goes past m_run: the box already shows the typed text, so storing it needs no redraw.
    connect(combo1, &QComboBox::editTextChanged, this, [this](const QString &text) { m_cards.setCombo1Text(text); });
    connect(Command1, &QPushButton::clicked, this, [this] { m_run([this] { m_cards.Command1_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { m_run([this] { m_cards.Command3_Click(); }); });
    connect(aggiungi, &QAction::triggered, this, [this] { m_run([this] { m_cards.aggiungi_Click(); }); });
    connect(elimina, &QAction::triggered, this, [this] { m_run([this] { m_cards.elimina_Click(); }); });
    for (int k = 0; k < int(Cmd.size()); ++k)
        connect(Cmd[size_t(k)], &QToolButton::clicked, this, [this, k] { m_run([this, k] { m_cards.Cmd_Click(k); }); });

    m_cards.Form_Load();
    refresh();
}

void Form6::buildMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu *geroglifici = menuBar->addMenu(QStringLiteral("&Geroglifici"));
    geroglifici->setObjectName(QStringLiteral("geroglifici"));
    aggiungi = geroglifici->addAction(QStringLiteral("&Aggiungi in questa scheda"));
    aggiungi->setObjectName(QStringLiteral("aggiungi"));
    elimina = geroglifici->addAction(QStringLiteral("&Elimina da questa scheda"));
    elimina->setObjectName(QStringLiteral("elimina"));
}

QWidget *Form6::buildPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("page"));
    const int rows = SignCards::buttonCount / columns;
    // With 48 buttons in rows of 12 this is 240 + 12 * 840 = 10320 wide and 600 + 4 * 840 + 120 =
    // 4080 high, before px converts it.
    page->setFixedSize(ui::px(2 * margin + columns * pitch), ui::px(buttonsTop + rows * pitch + margin));

    combo1 = new QComboBox(page);
    combo1->setObjectName(QStringLiteral("combo1"));
    combo1->setEditable(true);
    // Enter must not add the typed text to the list, which is filled from the state alone.
    combo1->setInsertPolicy(QComboBox::NoInsert);
    combo1->setGeometry(ui::twipRect(margin, rowTop, 3300, rowHeight));
    Command1 = ui::commandButton(page, QStringLiteral("Command1"), ui::twipRect(margin + 3420, rowTop, 1200, rowHeight),
                                 QStringLiteral("carica"));
    Command3 = ui::commandButton(page, QStringLiteral("Command3"), ui::twipRect(margin + 4740, rowTop, 1800, rowHeight),
                                 QStringLiteral("Elimina Scheda"));
    combo1->hide();
    Command1->hide();
    Command3->hide();

    // Cmd and m_drawnPicture have their own fixed size of 48, so a larger buttonCount needs them
    // enlarged too.
    for (int k = 0; k < SignCards::buttonCount; ++k) {
        // Button 13 falls in row 1, column 1, so its corner is at 120 + 840 = 960 and 600 + 840 =
        // 1440.
        const int row = k / columns;
        const int column = k % columns;
        QToolButton *button = ui::graphicalButton(
            page, ui::indexedName("Cmd", k),
            ui::twipRect(margin + column * pitch, buttonsTop + row * pitch, buttonSide, buttonSide));
        button->setAccessibleName(QString()); // named by the sign it shows
        button->hide();
        Cmd[size_t(k)] = button;
    }
    return page;
}

void Form6::setBackColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void Form6::refresh()
{
    {
        // drawing the state is no user action: no tab change may run
        const QSignalBlocker blocker(TabStrip1);
        TabStrip1->setCurrentIndex(m_cards.selectedTab() - 1);
        // a new text lays the strip out again and scrolls it back to the selected tab
        if (TabStrip1->tabText(personalTab - 1) != m_cards.tabCaption(personalTab))
            TabStrip1->setTabText(personalTab - 1, m_cards.tabCaption(personalTab));
    }
    refreshPersonal();
    refreshButtons();
}

void Form6::refreshPersonal()
{
    const bool visible = m_cards.personalControlsVisible();
    combo1->setVisible(visible);
    Command1->setVisible(visible);
    Command3->setVisible(visible);
    // clear and addItems change the edit text, and unblocked that would overwrite the text kept in
    // the state.
    const QSignalBlocker blocker(combo1);
    if (m_drawnList != m_cards.combo1List() || combo1->count() != m_cards.combo1List().size()) {
        combo1->clear();
        combo1->addItems(m_cards.combo1List());
        m_drawnList = m_cards.combo1List();
    }
    // Comes after the list, because filling an empty combo box selects its first item. Setting the
    // text only when it differs keeps the cursor in place while the user types.
    if (combo1->currentText() != m_cards.combo1Text())
        combo1->setEditText(m_cards.combo1Text());
}

void Form6::refreshButtons()
{
    const auto &buttons = m_cards.buttons();
    for (size_t k = 0; k < buttons.size(); ++k) {
        const CardButton &state = buttons[k];
        QToolButton *button = Cmd[k];
        // Copies of one image share their cacheKey, so an unchanged picture is not converted
        // again. A hidden button keeps its icon and key and can come back without a new
        // conversion.
        if (state.visible && m_drawnPicture[k] != state.picture.cacheKey()) {
            button->setIcon(QIcon(QPixmap::fromImage(state.picture)));
            m_drawnPicture[k] = state.picture.cacheKey();
        }
        // A hidden button gets an empty code, so its old tooltip and accessible name do not
        // linger.
        const QString code = state.visible ? state.code : QString();
        if (button->toolTip() != code) {
            button->setToolTip(code);
            button->setAccessibleName(code);
        }
        button->setVisible(state.visible);
    }
}

void Form6::closeEvent(QCloseEvent *event)
{
    // Run through m_run so that the other windows are redrawn once schedeaperte is false.
    m_run([this] { m_cards.Form_Unload(); });
    event->accept();
}

} // namespace cards
