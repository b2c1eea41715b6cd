#include "accessories/pagepainting.h"

#include "accessories/printpage.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace accessories {
namespace {

// The page is drawn in twips of its real size.
constexpr double twipsPerMm = 1440.0 / 25.4;
constexpr double pageWidth = preview::pageWidthMm * twipsPerMm;
constexpr double pageHeight = preview::pageHeightMm * twipsPerMm;
// The page window's own layout: cells of 750 twips side by side from 750,
// the text label from 360 and 9975 wide, its font Arial 14.25 pt.
constexpr double cellSize = 750;
constexpr double textLeft = 360;
constexpr double textWidth = 9975;
constexpr int fontTwips = 285;
// A picture pixel as on the screen.
constexpr double twipsPerPixel = 15;

// The top on the page of a scroll value, which is a top on the settings
// window's small page.
double pageTop(int scrollValue)
{
    return (scrollValue - preview::page.top()) * pageHeight / preview::page.height();
}

void paintCell(QPainter &painter, const QRectF &cell, const QImage &picture)
{
    // as a display cell shows it: in the middle, shrunk when it does not fit
    QSizeF size(picture.width() * twipsPerPixel, picture.height() * twipsPerPixel);
    if (size.width() > cell.width() || size.height() > cell.height())
        size.scale(cell.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(cell.center());
    painter.drawImage(target, picture);
}

} // namespace

void paintPage(QPainter &painter, const QRectF &area, const Form7 &page)
{
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / pageWidth, area.height() / pageHeight);
    painter.setClipRect(QRectF(0, 0, pageWidth, pageHeight));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const double rowTop = pageTop(page.rowTop);
    for (int i = 0; i < Form7::cells; ++i) {
        const PageCell &cell = page.pic[i];
        if (!cell.picture.isNull())
            paintCell(painter, QRectF(cellSize * (i + 1), rowTop, cellSize, cellSize), cell.picture);
    }

    if (page.textVisible) {
        QFont font(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(fontTwips);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const double top = pageTop(page.textTop);
        painter.drawText(QRectF(textLeft, top, textWidth, std::max(0.0, pageHeight - top)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, page.caption);
    }
    painter.restore();
}

bool renderPage(QPagedPaintDevice &device, const Form7 &page)
{
    const int dpi = device.logicalDpiX();
    const QSizeF printable = device.pageLayout().paintRectPixels(dpi).size();
    const QSizeF real(preview::pageWidthMm / 25.4 * dpi, preview::pageHeightMm / 25.4 * dpi);
    const double scale = std::min({1.0, printable.width() / real.width(), printable.height() / real.height()});

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paintPage(painter, QRectF(QPointF(), real * scale), page);
    return painter.end();
}

} // namespace accessories
