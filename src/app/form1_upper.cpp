// The upper area of Form1: the display with its shape, the favourites bar and
// the command row of the sign line.
#include "ui/controls.h"
#include "app/form1.h"
#include "ui/icons.h"
#include "ui/picturebox.h"
#include "ui/twips.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace app {

using ui::twipRect;
using ui::graphicalButton;
using ui::commandButton;
using ui::indexedName;
using ui::paintedIcon;
using ui::Glyph;
using ui::PictureBox;

// Makes the controls as children of client, which owns them. Siblings stack in order of creation,
// so Shape1 comes first and lies beneath the cells and buttons placed over it.
void Form1::buildUpperArea(QWidget *client)
{
    Shape1 = new QFrame(client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The shape reaches down to 2775, while Frame1 begins at 2640. The constructor builds the
    // frame afterwards, so the frame covers the overlap.
    Shape1->setGeometry(twipRect(120, 240, 11055, 2535));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);

    for (int i = 0; i < 12; ++i) {
        auto *cell = new PictureBox(client);
        cell->setObjectName(indexedName("Tavrel", i));
        // Cells are 855 wide in steps of 840, so neighbours overlap by 15 and their edges meet.
        // The last one starts at 9840 and ends at 10695, inside the shape.
        cell->setGeometry(twipRect(600 + 840 * i, 480, 855, 810));
        // Empty like the code in a new DrawnCell, so refreshCells starts in step with the widget.
        cell->setAccessibleName(QString());
        Tavrel[i] = cell;
    }

    Label1 = new QLabel(QStringLiteral(">>>"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipRect(240, 1440, 3495, 255));
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    Label1->setFont(bold);
    // Needed for the label colour that refreshColours puts in the palette to be seen.
    Label1->setAutoFillBackground(true);

    for (int i = 0; i < 8; ++i) {
        Cmd[i] = graphicalButton(client, indexedName("Cmd", i), twipRect(5160 + 720 * i, 1560, 735, 735));
        Cmd[i]->setAccessibleName(QString()); // a favourite: named by the sign it shows
    }

    // The row at top 2280, left to right from 5160.
    struct RowButton
    {
        // Address of the Form1 member that receives the new button.
        QPushButton **button;
        const char *name;
        int width;
        QString caption;
        QString tooltip;
    };
    const int rowTop = 2280;
    const int rowHeight = 375;
    // Running left edge of the row. The parts start at 5160, 6255, 7590, 8685, 9060, 9435, 9810
    // and 10425, and the row ends at 11040; a changed width shifts everything to its right.
    int left = 5160;
    const auto place = [&](const RowButton &b) {
        *b.button = commandButton(client, QLatin1String(b.name), twipRect(left, rowTop, b.width, rowHeight),
                                  b.caption, b.tooltip);
        left += b.width;
    };
    place({&Command5, "Command5", 1095, QStringLiteral("< memoria"), {}});
    Label2 = new QLabel(QStringLiteral("nome file"), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipRect(left, rowTop, 1335, rowHeight));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    // Label2 is not made by place, so its width has to be added by hand or Command6 would lie on
    // top of it.
    left += 1335;
    place({&Command6, "Command6", 1095, QStringLiteral("memoria >"), {}});
    place({&Co5, "Co5", 375, QStringLiteral("X"), QStringLiteral("Chiude questo pannello comandi")});
    // The calls follow the order on screen, which is not that of the numbers: Co5, Co3, Co2, Co4.
    place({&Co3, "Co3", 375, QStringLiteral("<"), QStringLiteral("Seleziona preferito di sinistra")});
    place({&Co2, "Co2", 375, QStringLiteral(">"), QStringLiteral("Seleziona preferito di destra")});
    place({&Co4, "Co4", 615, QStringLiteral("canc"), QStringLiteral("Cancella il preferito selezionato")});
    place({&Command2, "Command2", 615, QStringLiteral("tutti"), QStringLiteral("Cancella tutti i preferiti visualizzati")});
    // These four stay hidden until refreshBar finds panelVisible set. Command2 is not among them,
    // as it follows its own flag, Command2Visible.
    for (QPushButton *hidden : {Co5, Co3, Co2, Co4})
        hidden->hide();

    // The row of the sign line's commands at top 1920, from left 120 in steps of 600.
    struct Graphical
    {
        // Again the address of a member, filled in by the loop below.
        QToolButton **button;
        const char *name;
        QString tooltip;
        Glyph glyph;
    };
    const Graphical row[] = {
        {&Command1, "Command1", QStringLiteral("cancella geroglifico selezionato"), Glyph::DeleteSelected},
        {&Command10, "Command10", QStringLiteral("cancella i geroglifici"), Glyph::DeleteAll},
        {&Command8, "Command8", QStringLiteral("inserisci nel dizionario"), Glyph::AddToDictionary},
        {&Command12, "Command12", QStringLiteral("Ricerca"), Glyph::Search},
        {&CSX, "CSX", QStringLiteral("cursore a sinistra"), Glyph::Left},
        {&CDX, "CDX", QStringLiteral("cursore a destra"), Glyph::Right},
        {&Command3, "Command3", QStringLiteral("vai a inizio frase"), Glyph::ToStart},
        {&Command4, "Command4", QStringLiteral("vai a fine frase"), Glyph::ToEnd},
    };
    int column = 0;
    // The place in the table sets the column: Command1 starts at 120 and Command4, in column 7, at
    // 4320. It ends at 4935, clear of the favourites, which begin at 5160.
    for (const Graphical &g : row) {
        *g.button = graphicalButton(client, QLatin1String(g.name), twipRect(120 + 600 * column, 1920, 615, 615),
                                    g.tooltip, paintedIcon(g.glyph));
        (*g.button)->setIconSize(QSize(32, 32));
        ++column;
    }
    // No cell is selected yet; from the first refresh on, command1Enabled decides.
    Command1->setEnabled(false);
}

} // namespace app
