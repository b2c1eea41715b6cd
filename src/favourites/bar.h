#pragma once
#include <QImage>
#include <QString>
#include <array>

namespace favourites {

constexpr int barButtons = 8;
// The caption of the button marked for deletion.
inline const QString marker = QStringLiteral("Canc ?");

// One button Cmd(i) of the favourites bar as Form1 draws it.
struct BarButton
{
    QImage picture;  // null: no picture
    QString value;   // what it shows: a favourite's picture path, or a suggestion's sign code
    QString caption; // the marker, or empty
    QString tooltip; // a suggestion keeps its sign code here
    bool visible = true;

    // The accessible name: the code of the sign shown, empty when hidden or blank.
    QString name() const;
};

// The favourites bar under the display and its deletion panel, as Form1
// draws them; the layout shows the bar and Command2, and hides Co2 to Co5.
struct Bar
{
    std::array<BarButton, barButtons> Cmd;
    bool panelVisible = false;   // Co2, Co3, Co4 and Co5
    bool Command2Visible = true; // "tutti"

    // Button i shows `value` with `picture` and no tooltip; its shown state is left alone.
    void set(int i, const QString &value, QImage picture);
    // Button i loses its picture, what it shows and its tooltip, and is hidden.
    void clear(int i);
    void hideAll();
    // Each button shown exactly when it holds a picture.
    void showFilled();
    void clearCaptions();
};

} // namespace favourites
