#pragma once
#include <QWidget>

class QFrame;
class QPushButton;

namespace accessories {

class ColourSettings;

// Form5 "Impostazione colori": four buttons over the colour settings.
class Form5 : public QWidget
{
    Q_OBJECT

public:
    explicit Form5(ColourSettings &settings, QWidget *parent = nullptr);

    QPushButton *Command1 = nullptr; // COLORE DISPLAY
    QPushButton *Command3 = nullptr; // ORIGINALE
    QFrame *Line1 = nullptr;
    QPushButton *Command2 = nullptr; // COLORE FINESTRA
    QPushButton *Command4 = nullptr; // ORIGINALE

    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ColourSettings &m_settings;
};

} // namespace accessories
