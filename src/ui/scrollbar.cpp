/*
 * Gives a single scroll bar its own style, which changes only the minimum thumb length and leaves
 * every other metric to the base style.
 */
#include "ui/scrollbar.h"

#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <algorithm>

namespace ui {
namespace {

class SquareThumbStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const auto *bar = qobject_cast<const QScrollBar *>(widget);
        const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (metric != PM_ScrollBarSliderMin || !bar || !slider)
            return QProxyStyle::pixelMetric(metric, option, widget);
        const bool horizontal = bar->orientation() == Qt::Horizontal;
        const int length = horizontal ? bar->width() : bar->height();
        const int square = horizontal ? bar->height() : bar->width();
        // the track is what the two arrow buttons leave
        const int arrow = std::min(length / 2, QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget));
        const int track = length - 2 * arrow;
        // The thumb leaves at least one pixel of travel per step while the track allows it. With a
        // track of 68 and a thickness of 16, a range of 10 keeps 16, a range of 60 gives 8 and a
        // range of 200 gives 1.
        return std::max(1, std::min(square, track - (slider->maximum - slider->minimum)));
    }
};

} // namespace

void setSquareThumb(QScrollBar *bar)
{
    auto *style = new SquareThumbStyle;
    // setStyle takes no ownership, so the bar is made the parent that deletes the style.
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace ui
