// The sign keyboard's controls: the 53 keys, the letter box and the scroll bar.
#include "app/nemtaro.h"
#include "app/wiring.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

namespace app {
namespace {

// Hands every character typed into the letter box to the keyboard before the box takes it.
class LetterBoxKeys : public QObject
{
public:
    LetterBoxKeys(Nemtaro &n, QLineEdit *box)
        : QObject(box)
        , n(n)
        , m_box(box)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const QString typed = press->text();
        // arrows, Delete and the like are no characters; Tab only moves the focus
        if (typed.isEmpty() || press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab)
            return false;
        n.keyboard.setText1(m_box->text());
        n.run([this, key = int(typed.at(0).unicode())] { n.keyboard.Text1_KeyPress(key); });
        return false;
    }

private:
    Nemtaro &n;
    QLineEdit *m_box;
};

} // namespace

void wireKeyboard(Nemtaro &n)
{
    Form1 &form1 = n.form1();
    for (int k = 0; k < int(form1.tasto.size()); ++k)
        n.onClicked(form1.tasto[k], [&n, k] { n.keyboard.tasto_Click(k); });

    form1.Text1->installEventFilter(new LetterBoxKeys(n, form1.Text1));
    QObject::connect(form1.Text1, &QLineEdit::textEdited, form1.Text1,
                     [&n](const QString &text) { n.keyboard.setText1(text); });

    // The value changes when the thumb is let go; while it is dragged only the letter follows.
    form1.HScroll1->setTracking(false);
    QObject::connect(form1.HScroll1, &QScrollBar::sliderMoved, form1.HScroll1,
                     [&n](int value) { n.run([&n, value] { n.keyboard.HScroll1_Scroll(value); }); });
    QObject::connect(form1.HScroll1, &QScrollBar::valueChanged, form1.HScroll1,
                     [&n](int value) { n.run([&n, value] { n.keyboard.setHScroll1(value); }); });
}

} // namespace app
