/*
 * Offers two colours to choose, each with a button that resets it, and shows the present colours
 * as the faces of the two choosing buttons. Clicks go straight to the colour settings, and the
 * handlers here repaint nothing themselves: a new colour shows at the next refresh. Closing the
 * window unloads the settings.
 */
#include "accessories/windows/form5.h"

#include "accessories/coloursettings.h"
#include "shared/settings.h"
#include "ui/colour.h"
#include "ui/controls.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>

namespace accessories {
namespace {

// Name and caption are read as Latin-1, so the literals passed in should stay plain ASCII; an
// accented letter in a UTF-8 source would come out as two characters.
QPushButton *boldButton(QWidget *parent, const char *name, const QRect &geometry, const char *caption)
{
    QPushButton *button = ui::commandButton(parent, QLatin1String(name), geometry, QLatin1String(caption));
    ui::setBoldFont(button, 8.25);
    return button;
}

} // namespace

Form5::Form5(ColourSettings &settings, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Impostazione colori"));
    setFixedSize(ui::px(4470), ui::px(3705));

    Command1 = boldButton(this, "Command1", ui::twipRect(480, 120, 3495, 495), "COLORE DISPLAY");
    Command3 = boldButton(this, "Command3", ui::twipRect(1440, 960, 1455, 375), "ORIGINALE");
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    // The line's middle lies at 1680, between the display colour's buttons above and the window
    // colour's below.
    Line1->setGeometry(ui::twipRect(0, 1680 - 15, 4680, 30));
    Command2 = boldButton(this, "Command2", ui::twipRect(360, 2040, 3735, 615), "COLORE FINESTRA");
    Command4 = boldButton(this, "Command4", ui::twipRect(1440, 3000, 1455, 375), "ORIGINALE");
    // the reset of the display colour shows it; the other keeps the button face
    ui::setBackColour(Command3, ui::colourOf(shared::originalDisplayColour));

    connect(Command1, &QPushButton::clicked, this, [this] { m_settings.Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { m_settings.Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { m_settings.Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { m_settings.Command4_Click(); });
    // Without this first call the choosing buttons would not show the present colours when the
    // window opens.
    refresh();
}

void Form5::refresh()
{
    ui::setBackColour(Command1, ui::colourOf(m_settings.Command1()));
    ui::setBackColour(Command2, ui::colourOf(m_settings.Command2()));
}

void Form5::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The window can also be closed because the settings were unloaded; the test keeps them from
    // being unloaded a second time.
    if (m_settings.loaded())
        m_settings.unload();
}

} // namespace accessories
