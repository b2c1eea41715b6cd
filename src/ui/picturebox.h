#pragma once
#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QPixmap>

namespace ui {

// A picture box that can be clicked: its back colour, a picture drawn in its
// middle (shrunk when it does not fit) and an optional single-line border.
class PictureBox : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    bool hasPicture() const { return !m_pixmap.isNull(); }
    void setBorder(bool on);
    bool border() const { return m_border; }
    void setBackColour(const QColor &colour);
    QColor backColour() const { return m_back; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    QColor m_back = Qt::white;
    bool m_border = false;
};

} // namespace ui
