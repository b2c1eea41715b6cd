#include "ui/framecaption.h"

#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace ui {
namespace {

constexpr int captionIndent = 6;

class CaptionOnFrameStyle : public QProxyStyle
{
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_GroupBox)
            return rect;
        // the caption a little in from the left corner, the top line through its middle
        if (part == SC_GroupBoxLabel && !rect.isEmpty() && rect.left() < captionIndent)
            rect.translate(captionIndent - rect.left(), 0);
        if (part == SC_GroupBoxFrame) {
            const QRect label = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
            if (!label.isEmpty())
                rect.setTop(label.center().y());
        }
        return rect;
    }

    // an etched line as on Windows, right at the rectangle it is given
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
    }
};

} // namespace

void setCaptionOnFrame(QGroupBox *frame)
{
    auto *style = new CaptionOnFrameStyle;
    style->setParent(frame);
    frame->setStyle(style);
}

} // namespace ui
