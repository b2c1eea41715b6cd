#pragma once
#include "dictionary/attachedpicture.h"
#include "ui/singlewindow.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace dictionary {

// imm1 "Immagine allegata": the picture attached to an entry, with its close button.
class Imm1 : public QWidget
{
    Q_OBJECT
public:
    explicit Imm1(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // "Chiudi immagine": unloads the window.
    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_picture;
    QPushButton *m_close;
};

// The one imm1 as the search shows it.
class AttachedPictureWindow : public AttachedPicture
{
public:
    void show() override { m_window.show(); }
    void setPicture(const QImage &picture) override;
    Imm1 *window() const { return m_window.ifLoaded(); }

private:
    ui::SingleWindow<Imm1> m_window;
};

} // namespace dictionary
