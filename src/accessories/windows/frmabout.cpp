/*
 * Shows the program's picture with the version text and two buttons on it. CmdSysInfo passes its
 * click to SysInfo, which starts the system information program, and Command1 calls the window's
 * own handler. Everything is placed once in the constructor.
 */
#include "accessories/windows/frmabout.h"

#include "accessories/sysinfo.h"
#include "ui/controls.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace accessories {
namespace {

const QColor lightYellow(255, 255, 192);

QPushButton *yellowButton(QWidget *parent, const char *name, const QRect &geometry, const char *caption)
{
    QPushButton *button = ui::commandButton(parent, QLatin1String(name), geometry, QLatin1String(caption));
    ui::setBackColour(button, lightYellow);
    ui::setBoldFont(button, 8.25);
    return button;
}

} // namespace

frmAbout::frmAbout(SysInfo &sysInfo, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Informazioni Nemtaro"));
    setFixedSize(ui::px(7545), ui::px(6015));

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The label is larger than the window, 9015 by 6375 against 7545 by 6015, so the window's
    // edges cut it.
    Picture2->setGeometry(ui::twipRect(0, 0, 9015, 6375));
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setPixmap(QPixmap(QStringLiteral(":/accessories/about.png")));
    Picture2->setAccessibleName(Picture2->objectName());

    // The buttons and the text are children of Picture2, so they are drawn over it. It stands at
    // 0, 0, which makes their positions the window's as well.
    CmdSysInfo = yellowButton(Picture2, "CmdSysInfo", ui::twipRect(480, 5400, 975, 375), "&Info PC");
    Label1 = new QLabel(QStringLiteral("Versione programma 2.0.0"), Picture2);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The text's box ends at 5400 + 615 = 6015, exactly the window's lower edge.
    Label1->setGeometry(ui::twipRect(2160, 5400, 3255, 615));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setBoldFont(Label1, 12);
    Command1 = yellowButton(Picture2, "Command1", ui::twipRect(6480, 5400, 615, 375), "&OK");

    // The handler keeps a reference to sysInfo, which must therefore outlive this window.
    connect(CmdSysInfo, &QPushButton::clicked, this, [&sysInfo] { sysInfo.CmdSysInfo_Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
}

} // namespace accessories
