#pragma once
#include "dictionary/attachedpicture.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace dictionary {

// imm1 "Immagine allegata": the picture attached to an entry, with its close button.
class imm1 : public QWidget
{
    Q_OBJECT
public:
    explicit imm1(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // "Chiudi immagine": unloads the window.
    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_picture;
    QPushButton *m_close;
};

// The one imm1: created when first shown, deleted when closed.
class Imm1Window : public AttachedPicture
{
public:
    ~Imm1Window() override;
    void show() override;
    void setPicture(const QImage &picture) override;
    imm1 *window() const { return m_window; }

private:
    QPointer<imm1> m_window;
};

} // namespace dictionary
