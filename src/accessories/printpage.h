#pragma once
#include <QImage>
#include <QRect>
#include <QString>
#include <array>

namespace accessories {

// Where things stand on the print settings window, form9, in twips. Its
// background is a 20 by 25 cm page; a scroll value is a top on that page.
namespace preview {
constexpr int scrollMinimum = 249;
constexpr int scrollMaximum = 5698;     // signs only
constexpr int scrollMaximumText = 4483; // signs plus text: the text marker stays on the page
constexpr int scrollStart = 840;
constexpr int textBelowSigns = 600;
constexpr QRect page{240, 240, 4380, 5775};
constexpr int pageWidthMm = 200;
constexpr int pageHeightMm = 250;
} // namespace preview

// One cell of the page's sign row, pic(i).
struct PageCell
{
    QImage picture; // null: the cell is empty
    QString code;
};

// The page window form7, never shown: what "STAMPA" prints.
struct Form7
{
    static constexpr int cells = 12;
    std::array<PageCell, cells> pic;
    int rowTop = preview::scrollStart; // the row's top, as a scroll value
    QString caption = QStringLiteral("."); // Label1, the page text
    bool textVisible = true;
    int textTop = preview::scrollStart + preview::textBelowSigns; // as a scroll value
};

} // namespace accessories
