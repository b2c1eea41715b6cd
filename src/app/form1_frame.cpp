// The lower area of Form1: the keyboard frame with its 53 keys and the group controls.
#include "ui/controls.h"
#include "app/form1.h"
#include "ui/icons.h"
#include "ui/scrollbar.h"
#include "ui/twips.h"

#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

namespace app {

using ui::twipRect;
using ui::graphicalButton;
using ui::indexedName;
using ui::paintedIcon;
using ui::Glyph;

namespace {

// The keyboard's grid: five rows, the first two of 10 keys, the others of 11.
constexpr int rowTops[] = {240, 1200, 2160, 3120, 4080};
constexpr int rowKeys[] = {10, 10, 11, 11, 11};
constexpr int keySide = 855;
constexpr int pitch = 960;
constexpr int firstLeft = 120;

QFrame *line(QWidget *parent, const char *name, int x, int top, int bottom)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::VLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setGeometry(twipRect(x - 22, top, 45, bottom - top));
    return l;
}

} // namespace

void Form1::buildFrame(QWidget *client)
{
    Frame1 = new QFrame(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipRect(0, 2640, 11175, 5055));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setAutoFillBackground(true);

    int key = 0;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < rowKeys[row]; ++column, ++key) {
            tasto[key] = graphicalButton(Frame1, indexedName("tasto", key),
                                         twipRect(firstLeft + pitch * column, rowTops[row], keySide, keySide));
            tasto[key]->setAccessibleName(QString()); // named by the sign it shows
        }
    }

    // The eleventh place of the first row: the scroll bar with the letter box below it.
    const int groupLeft = firstLeft + pitch * 10;
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame1);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(twipRect(groupLeft, rowTops[0], keySide, 255));
    HScroll1->setRange(1, 14);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(1);
    ui::setSquareThumb(HScroll1);

    Text1 = new QLineEdit(QStringLiteral("A"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipRect(groupLeft, 525, keySide, 600));
    // where Arial Black is missing the fallback is heavy too
    QFont letter(QStringLiteral("Arial Black"));
    letter.setWeight(QFont::Black);
    letter.setPointSizeF(20.25);
    Text1->setFont(letter);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setToolTip(QStringLiteral("cliccare per immettere un valore scheda"));
    // the menu shortcuts (Ctrl+Z) reach the menu also while the letter box has the focus
    Text1->installEventFilter(this);

    Line1 = line(Frame1, "Line1", groupLeft - 60, 120, 2115);
    Line2 = line(Frame1, "Line2", groupLeft + keySide + 60, 120, 2115);

    // The eleventh place of the second row.
    Command7 = graphicalButton(Frame1, QStringLiteral("Command7"),
                               twipRect(groupLeft, rowTops[1], keySide, keySide), {}, paintedIcon(Glyph::Cards));
    Command7->setIconSize(QSize(32, 32));

    // The embedded page, shown as the package's icon.
    OLE1 = graphicalButton(Frame1, QStringLiteral("OLE1"), twipRect(groupLeft + keySide + 105, rowTops[0], 375, keySide),
                           {}, paintedIcon(Glyph::Page));
    OLE1->setIconSize(QSize(22, 22));
}

} // namespace app
