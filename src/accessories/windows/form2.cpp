/*
 * Shows the chart of signs with their letters and passes what is typed in Text1 to the name
 * writer. The constructor builds the controls, has the writer load its chart and then copies the
 * pictures and codes onto the buttons. From then on eventFilter does the work: it sees a key press
 * before the box does and calls Text1_KeyPress with the character code and the text as it stood
 * before that key.
 */
#include "accessories/windows/form2.h"

#include "accessories/alphabet.h"
#include "accessories/namewriter.h"
#include "ui/controls.h"
#include "ui/twips.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

namespace accessories {
namespace {

// The chart in twips: square buttons with their letters beside the lower right corner.
constexpr int margin = 240;
constexpr int button = 900;
// A label starts 15 twips right of its button and is 330 wide, so it takes 345 of the 360 twips
// between two buttons.
constexpr int columnStep = button + 360;
constexpr int rowStep = button + 120;
constexpr int labelWidth = 330;
constexpr int labelHeight = 225;
// Four rows from the margin end at 240 + 4 * 1020 = 4320, where the input box begins.
constexpr int chartBottom = margin + 4 * rowStep;

// The character code a key gives the box, as a text box's key-press handler
// sees it; 0 for a key that types nothing (arrows, Tab, Delete).
int keyAscii(const QKeyEvent &key)
{
    // Return and Enter are told by their key, so both give 13 whatever text the event carries.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return 13;
    if (key.key() == Qt::Key_Backspace)
        return 8;
    if (key.text().isEmpty() || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Delete)
        return 0;
    return key.text().front().unicode();
}

} // namespace

Form2::Form2(NameWriter &writer, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_writer(writer)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Alfabeto"));

    for (int i = 0; i < int(alphabetChart.size()); ++i) {
        const ChartPlace place = chartPlace(i);
        const int left = margin + place.column * columnStep;
        const int top = margin + place.row * rowStep;
        cmd[i] = ui::graphicalButton(this, ui::indexedName("cmd", i), ui::twipRect(left, top, button, button),
                                     i == 0 ? QStringLiteral("scrivere il nome nella barra bianca sottostante") : QString());
        // A click on the chart must not take the focus from Text1, or the next key would miss the
        // box.
        cmd[i]->setFocusPolicy(Qt::NoFocus);
        Label1[i] = new QLabel(QString::fromLatin1(alphabetChart[i].letters), this);
        Label1[i]->setObjectName(ui::indexedName("Label1", i));
        Label1[i]->setGeometry(ui::twipRect(left + button + 15, top + button - labelHeight, labelWidth, labelHeight));
    }

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("Inserire il nome."));
    Text1->setGeometry(ui::twipRect(margin, chartBottom, 3600, 375));
    Text1->installEventFilter(this);
    Label2 = new QLabel(QStringLiteral("Scrivere il nome da tradurre  nel text-box"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(ui::twipRect(margin + 3720, chartBottom + 60, 4800, 255));
    // Seven columns make the window 240 + 7 * 1260 = 9060 twips wide; its height is 4320 + 375 +
    // 240 = 4935.
    setFixedSize(ui::twipRect(0, 0, margin + 7 * columnStep, chartBottom + 375 + margin).size());

    // drawChart reads pictures and codes from the writer, so the loading has to come first.
    m_writer.Form_Load();
    drawChart();
    Text1->setFocus();
}

void Form2::drawChart()
{
    for (int i = 0; i < int(cmd.size()); ++i) {
        const QImage &picture = m_writer.chart(i);
        cmd[i]->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
        cmd[i]->setAccessibleName(m_writer.chartCode(i));
    }
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    // the handler runs before the box takes the character
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        if (const int ascii = keyAscii(*static_cast<QKeyEvent *>(event)))
            m_writer.Text1_KeyPress(ascii, Text1->text());
    }
    // a letter composed with a dead key arrives through the input method
    if (watched == Text1 && event->type() == QEvent::InputMethod) {
        // One commit may bring several characters; the writer gets them one at a time, as if
        // typed.
        for (const QChar c : static_cast<QInputMethodEvent *>(event)->commitString())
            m_writer.Text1_KeyPress(c.unicode(), Text1->text());
    }
    // The base filter returns false, so the event still reaches the box, which then takes the
    // character itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace accessories
