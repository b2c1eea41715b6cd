#include "dictionary/imm1.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace dictionary {

imm1::imm1(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_picture(new QLabel(this))
    , m_close(new QPushButton(QStringLiteral("Chiudi immagine"), this))
{
    setObjectName(QStringLiteral("imm1"));
    setWindowTitle(QStringLiteral("Immagine allegata"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setAccessibleName(QStringLiteral("Picture1"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->adjustSize();
    connect(m_close, &QPushButton::clicked, this, &imm1::Command1_Click);
    resize(480, 360);
}

void imm1::setPicture(const QImage &picture)
{
    m_picture->setPixmap(QPixmap::fromImage(picture));
}

void imm1::Command1_Click()
{
    close();
}

void imm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // the picture box fills the window; the button lies over its lower right corner
    m_picture->setGeometry(rect());
    m_close->move(width() - m_close->width(), height() - m_close->height());
    m_close->raise();
}

Imm1Window::~Imm1Window()
{
    delete m_window.data();
}

void Imm1Window::show()
{
    if (!m_window)
        m_window = new imm1();
    m_window->show();
    m_window->raise();
}

void Imm1Window::setPicture(const QImage &picture)
{
    if (m_window)
        m_window->setPicture(picture);
}

} // namespace dictionary
