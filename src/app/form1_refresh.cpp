// Form1 drawn from the state. Each part compares with what it drew last, so a
// refresh after every handler stays cheap.
#include "app/form1.h"

#include "ui/colour.h"
#include "ui/picturebox.h"
#include "ui/twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace app {
namespace {

// Changes one role in a copy of the palette and keeps the others. The colour shows only on a
// widget that fills its own background, as the build methods set it for those coloured here.
void setWindowColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// How far a raised cell stands above its normal place.
constexpr int raisedBy = ui::px(100);

} // namespace

// Needs the controls that the constructor builds. The texts at the end are set each time, without
// a comparison; Panel[0] is left alone because its version text is fixed.
void Form1::refresh(const Form1View &view)
{
    refreshColours(view.colours);
    refreshCells(view.display);
    refreshKeys(view.keys);
    refreshGroup(view.letter, view.group);
    refreshMenu(view.searchMenu);
    refreshBar(view.bar);
    Command1->setEnabled(view.command1Enabled);
    Panel[1]->setText(view.texts.statusTermini);
    Panel[2]->setText(view.texts.statusCodice);
    Label2->setText(view.texts.Label2);
}

// The comparison also protects typing: setText would move the cursor to the end and clear the undo
// history even for the same text.
void Form1::refreshGroup(const QString &letter, int value)
{
    // drawing the state is no user action: no change handler may run
    if (Text1->text() != letter) {
        const QSignalBlocker blocker(Text1);
        Text1->setText(letter);
    }
    // The bar clamps to its range of 1 to 14, so a value of 15 would show as 14.
    if (HScroll1->value() != value) {
        const QSignalBlocker blocker(HScroll1);
        HScroll1->setValue(value);
    }
}

void Form1::refreshCells(const signline::Display &display)
{
    for (int i = 0; i < signline::Display::cells; ++i) {
        const signline::Cell &cell = display.cell(i);
        DrawnCell &drawn = m_drawnCells[i];
        ui::PictureBox *box = Tavrel[i];
        // The cache key stands for the image's content without comparing pixels. A null image has
        // key 0, the starting value in DrawnCell, so a cell that is empty from the start is not
        // touched.
        if (drawn.picture != cell.picture.cacheKey()) {
            box->setPicture(cell.picture);
            drawn.picture = cell.picture.cacheKey();
        }
        if (drawn.code != cell.code) {
            box->setAccessibleName(cell.code);
            drawn.code = cell.code;
        }
        if (drawn.tooltip != cell.tooltip) {
            box->setToolTip(cell.tooltip);
            drawn.tooltip = cell.tooltip;
        }
        if (drawn.raised != cell.raised) {
            // The move is relative, so it may run only when the flag changes. Raising takes y to y
            // - raisedBy, further refreshes leave it there, and lowering adds the same amount
            // back; moving on each call would make the cell drift.
            box->move(box->x(), box->y() + (cell.raised ? -raisedBy : raisedBy));
            drawn.raised = cell.raised;
        }
        box->setBorder(cell.border);
    }
}

void Form1::refreshKeys(const keyboard::Keys &keys)
{
    // The number of keys must not exceed 53, the size of both tasto and m_drawnKeys.
    for (int k = 0; k < int(keys.size()); ++k) {
        const keyboard::Key &key = keys[k];
        DrawnKey &drawn = m_drawnKeys[k];
        if (drawn.picture != key.picture.cacheKey()) {
            // A null picture becomes an empty icon, which clears the key's old sign.
            tasto[k]->setIcon(key.picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(key.picture)));
            drawn.picture = key.picture.cacheKey();
        }
        if (drawn.code != key.code) {
            tasto[k]->setAccessibleName(key.code);
            drawn.code = key.code;
        }
    }
}

void Form1::refreshMenu(const shared::SearchMenu &searchMenu)
{
    const std::pair<const char *, bool> checks[] = {
        {"Uguale", searchMenu.Uguale}, {"traduci", searchMenu.traduci}, {"Cerca", searchMenu.Cerca},
        {"inizia", searchMenu.inizia}, {"finisce", searchMenu.finisce}, {"mancante", searchMenu.mancante},
    };
    // Each name must exist in buildMenus, because action() returns null for an unknown one and the
    // result is used at once. setChecked emits toggled but not triggered, so it does not count as
    // a click on the item.
    for (const auto &[name, checked] : checks)
        action(QLatin1String(name))->setChecked(checked);
    action(QStringLiteral("mancante"))->setEnabled(searchMenu.mancanteEnabled);
    Label1->setText(searchMenu.Label1);
}

void Form1::refreshColours(const shared::Colours &colours)
{
    // m_drawnColours is empty before the first call and so equals no colours: the first refresh
    // always paints.
    if (m_drawnColours == colours)
        return;
    setWindowColour(centralWidget(), ui::colourOf(colours.Form1));
    setWindowColour(Frame1, ui::colourOf(colours.Frame1));
    setWindowColour(Shape1, ui::colourOf(colours.Shape1));
    setWindowColour(Label1, ui::colourOf(colours.labels));
    setWindowColour(Label2, ui::colourOf(colours.labels));
    for (ui::PictureBox *cell : Tavrel)
        cell->setBackColour(ui::colourOf(colours.Tavrel));
    m_drawnColours = colours;
}

} // namespace app
