/*
 * Declares the window that shows a folder chooser's state and passes the user's actions on to it.
 * Its controls are children, which Qt deletes with the form.
 */
#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace accessories {

class FolderChooser;

// Sysform "Sistema": the sign-folder chooser over its rules.
class Sysform : public QWidget
{
    Q_OBJECT

public:
    explicit Sysform(FolderChooser &chooser, QWidget *parent = nullptr);

    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Drive1 = nullptr;
    QListWidget *Dir1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr; // &Conferma
    QPushButton *Command3 = nullptr; // &Annulla
    QPushButton *Command2 = nullptr; // &Sfoglia

    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Held by reference and not owned: the chooser must outlive the form.
    FolderChooser &m_chooser;
};

} // namespace accessories
