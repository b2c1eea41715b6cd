/*
 * Paints a clickable cell in layers: back colour, picture, then border. The setters store state
 * and request a repaint, and paintEvent draws from that state alone.
 */
#include "ui/picturebox.h"

#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget *parent)
    : QAbstractButton(parent)
{
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_pixmap = picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
    update();
}

void PictureBox::setBorder(bool on)
{
    if (m_border == on)
        return;
    m_border = on;
    // neighbouring cells overlap by a pixel: the marked one lies on top so its border shows whole
    if (on)
        raise();
    update();
}

void PictureBox::setBackColour(const QColor &colour)
{
    if (m_back == colour)
        return;
    m_back = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_back);
    if (!m_pixmap.isNull()) {
        const QRect room = rect().adjusted(1, 1, -1, -1);
        QSize size = m_pixmap.size();
        // Pictures are shrunk but never enlarged: in a room of 30 by 30, one of 60 by 40 becomes
        // 30 by 20.
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), size);
        target.moveCenter(room.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, m_pixmap);
    }
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        // A one-pixel outline extends one pixel past the rectangle's width and height, so the full
        // rectangle would lose its right and bottom sides.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace ui
