/*
 * Lays out the numeral signs with their values below them, a dividing line and a picture of
 * examples, all placed once by the constructor.
 */
#include "accessories/windows/form3.h"

#include "ui/controls.h"
#include "ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace accessories {
namespace {

// Positions in twips. The label has a left of its own, so that values of different widths fit
// under buttons of one size: "1" starts 240 twips right of its button's edge, "1.000.000" 240 left
// of it.
struct Numeral
{
    int buttonLeft, buttonTop;
    const char *value;
    int labelLeft, labelTop;
};

// A row's place here is also its index in Command1 and Label1 and the number in its picture's
// name, numero0 to numero6, so reordering rows would mix up the pictures.
constexpr std::array<Numeral, 7> numerals = {{
    {360, 360, "1", 600, 1320},
    {2040, 360, "10", 2280, 1320},
    {3600, 360, "100", 3720, 1320},
    {360, 2040, "1.000", 360, 2880},
    {2040, 2040, "10.000", 1920, 2880},
    {3600, 2040, "100.000", 3360, 2880},
    {5640, 1080, "1.000.000", 5400, 1920},
}};

constexpr int buttonSize = 735;

} // namespace

Form3::Form3(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Numeri"));
    setFixedSize(ui::px(7200), ui::px(6750));

    for (int i = 0; i < int(numerals.size()); ++i) {
        const Numeral &n = numerals[i];
        const QString value = QLatin1String(n.value);
        // the sign is read out by the value it stands for
        Command1[i] = ui::graphicalButton(this, ui::indexedName("Command1", i),
                                          ui::twipRect(n.buttonLeft, n.buttonTop, buttonSize, buttonSize), {},
                                          QIcon(QStringLiteral(":/accessories/numero%1.png").arg(i)));
        Command1[i]->setAccessibleName(value);
        Label1[i] = new QLabel(value, this);
        Label1[i]->setObjectName(ui::indexedName("Label1", i));
        QFont font = Label1[i]->font();
        font.setPointSizeF(13.5);
        Label1[i]->setFont(font);
        Label1[i]->move(ui::px(n.labelLeft), ui::px(n.labelTop));
        // The label is measured by its text and font, so this must follow setFont.
        Label1[i]->adjustSize();
    }

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    // A frame 30 twips high that starts 15 higher has its middle at 3480.
    Line1->setGeometry(ui::twipRect(0, 3480 - 15, 7200, 30));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The label is 7560 wide in a window of 7200, so the window's edge cuts off its last 360
    // twips.
    Picture1->setGeometry(ui::twipRect(0, 3600, 7560, 3060));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/accessories/esempi.png")));
    Picture1->setAccessibleName(Picture1->objectName());
}

} // namespace accessories
