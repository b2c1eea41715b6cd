#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

namespace accessories {

class SysInfo;

// frmAbout "Informazioni Nemtaro": the About picture, the version and "&Info PC".
class frmAbout : public QWidget
{
    Q_OBJECT

public:
    explicit frmAbout(SysInfo &sysInfo, QWidget *parent = nullptr);

    QLabel *Picture2 = nullptr;
    QPushButton *CmdSysInfo = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr; // &OK

    // "&OK": unloads the About box.
    void Command1_Click() { close(); }
};

} // namespace accessories
