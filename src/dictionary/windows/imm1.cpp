#include "dictionary/windows/imm1.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace dictionary {

Imm1::Imm1(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_picture(new QLabel(this))
    , m_close(new QPushButton(QStringLiteral("Chiudi immagine"), this))
{
    setObjectName(QStringLiteral("imm1"));
    setWindowTitle(QStringLiteral("Immagine allegata"));
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setAccessibleName(QStringLiteral("Picture1"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->adjustSize();
    connect(m_close, &QPushButton::clicked, this, &Imm1::Command1_Click);
    resize(480, 360);
}

void Imm1::setPicture(const QImage &picture)
{
    m_picture->setPixmap(QPixmap::fromImage(picture));
    // the window fits its picture, and never gets smaller than its button
    if (!picture.isNull())
        resize(picture.size().expandedTo(m_close->size()));
}

void Imm1::Command1_Click()
{
    close();
}

void Imm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // the picture box fills the window; the button lies over its lower right corner
    m_picture->setGeometry(rect());
    m_close->move(width() - m_close->width(), height() - m_close->height());
    m_close->raise();
}

void AttachedPictureWindow::setPicture(const QImage &picture)
{
    if (Imm1 *window = m_window.ifLoaded())
        window->setPicture(picture);
}

} // namespace dictionary
