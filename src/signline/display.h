#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <functional>

namespace signline {

// One display cell Tavrel(i) as Form1 draws it.
struct Cell
{
    QImage picture;     // null: the cell shows nothing
    QString code;       // the code of the sign shown, empty when none (accessible name)
    bool border = false;
    bool raised = false; // lifted by 100 twips while selected
    QString tooltip;
    int lineSign = -1;   // 0-based index in lineadisplay of the sign shown; -1 for none
};

// The twelve display cells. Every operation that draws a cell goes through here.
class Display
{
public:
    static constexpr int cells = 12;

    const Cell &cell(int i) const { return m_cells[i]; }
    bool hasPicture(int i) const { return !m_cells[i].picture.isNull(); }

    // Loads the picture of `code` from `folder` into cell i; false (and the
    // cell as it was) when it cannot be loaded. lineSign tells which sign of
    // the line the cell shows, -1 when it shows none (a search hit).
    bool show(int i, const QString &folder, const QString &code, int lineSign = -1);
    void clearPicture(int i);
    void clearAll();
    void setBorder(int i, bool on) { m_cells[i].border = on; }
    void clearBorders();
    void setRaised(int i, bool on) { m_cells[i].raised = on; }
    void setTooltip(int i, const QString &text) { m_cells[i].tooltip = text; }

    // The 0-based sign of `line` that cell i shows, -1 when it shows none of
    // it (a search hit, or a line changed since the cell was drawn).
    int signOfLine(int i, const QString &line) const;

private:
    std::array<Cell, cells> m_cells;
};

} // namespace signline
