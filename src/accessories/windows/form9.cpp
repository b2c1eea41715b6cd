/*
 * Shows a small page with rulers on which two markers give the place of the sign row and of the
 * text. Printing holds the state: the scroll bar and the buttons report to it, and refresh copies
 * its values back into the controls. A scroll value is a top in twips in this window's own
 * coordinates, so it serves unchanged as the sign marker's top. paintEvent draws just the page and
 * rulers; the markers are child widgets and lie over them.
 */
#include "accessories/windows/form9.h"

#include "accessories/printing.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/wrappingbutton.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace accessories {
namespace {

QLabel *marker(QWidget *parent, int index, const QString &caption, const QColor &back)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(ui::indexedName("Label1", index));
    ui::setBackColour(label, back);
    // The palette is copied after the background is set, so that putting it back with black text
    // does not undo an entry made there.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    ui::setBoldFont(label, 12);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The background: a blank page with centimetre rulers along its top (0 to 20)
// and its left (0 to 25).
void paintPageWithRulers(QPainter &painter)
{
    const QRectF page(ui::twipRect(preview::page.left(), preview::page.top(), preview::page.width(),
                                   preview::page.height()));
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle; taking one
    // pixel off keeps the frame on the white page.
    painter.drawRect(page.adjusted(0, 0, -1, -1));

    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    // the margins are 16 pixels: a number and its tick share them, the digits
    // drawn from their baseline so that none is cut by the window's edge
    const QFontMetricsF metrics(font);
    constexpr double longTick = 6;
    constexpr double shortTick = 4;
    // The page's 4380 twips stand for 200 mm, which is 219 twips a centimetre. The step stays a
    // fraction of pixels, so rounding does not add up along the ruler.
    const double across = page.width() / preview::pageWidthMm * 10;
    // Both ends count, which makes 21 ticks; those at 0, 5, 10, 15 and 20 are long and numbered.
    for (int cm = 0; cm <= preview::pageWidthMm / 10; ++cm) {
        const double x = page.left() + cm * across;
        const double tick = cm % 5 == 0 ? longTick : shortTick;
        painter.drawLine(QPointF(x, page.top() - tick), QPointF(x, page.top()));
        if (cm % 5 == 0) {
            const QString number = QString::number(cm);
            // Half the number's width to the left centres it on its tick, and the baseline lies
            // one pixel above the long tick's end.
            painter.drawText(QPointF(x - metrics.horizontalAdvance(number) / 2, page.top() - longTick - 1), number);
        }
    }
    // too narrow for "25" beside its tick, a number stands on it
    const double down = page.height() / preview::pageHeightMm * 10;
    // Downwards 5775 twips stand for 250 mm, 231 a centimetre, with 26 ticks from 0 to 25.
    for (int cm = 0; cm <= preview::pageHeightMm / 10; ++cm) {
        const double y = page.top() + cm * down;
        const double tick = cm % 5 == 0 ? longTick : shortTick;
        painter.drawLine(QPointF(page.left() - tick, y), QPointF(page.left(), y));
        if (cm % 5 == 0)
            painter.drawText(QPointF(1, y - 2), QString::number(cm));
    }
}

} // namespace

Form9::Form9(Printing &printing, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_printing(printing)
{
    setObjectName(QStringLiteral("form9"));
    setWindowTitle(QStringLiteral("Stampa"));
    setFixedSize(ui::twipRect(0, 0, 6825, 6195).size());

    Command1 = ui::wrappingButton(this, QStringLiteral("Command1"), ui::twipRect(5280, 600, 1335, 615), QString());
    Command2 = ui::wrappingButton(this, QStringLiteral("Command2"), ui::twipRect(5280, 1440, 1335, 615), QStringLiteral("STAMPA"));
    Command3 = ui::wrappingButton(this, QStringLiteral("Command3"), ui::twipRect(5280, 2280, 1335, 615), QStringLiteral("ANNULLA"));

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(ui::twipRect(4680, 240, 255, 5775));
    // This lifts the bar's value from 0 to 249 and so emits valueChanged. The signal is connected
    // further down, or Printing would take the change for a scroll by the user.
    VScroll1->setMinimum(preview::scrollMinimum);
    VScroll1->setSingleStep(15);
    VScroll1->setPageStep(300);

    signMarker = marker(this, 0, QStringLiteral("POSIZIONE DEI GEROGLIFICI"), QColor(255, 255, 0));
    textMarker = marker(this, 1, QStringLiteral("POSIZIONE DEL TESTO"), QColor(255, 128, 0));

    P = new QLabel(QStringLiteral("Pixel posizione"), this);
    P->setObjectName(QStringLiteral("P"));
    P->setGeometry(ui::twipRect(5400, 5400, 1095, 255));
    // the caption fits its small label, in a smaller font where it must
    QFont small = P->font();
    // The font shrinks by half a point at a time until the caption fits or 6 points are reached. A
    // font sized in pixels reports -1 points and is left as it is.
    while (small.pointSizeF() > 6 && QFontMetricsF(small).horizontalAdvance(P->text()) > P->width())
        small.setPointSizeF(small.pointSizeF() - 0.5);
    P->setFont(small);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(ui::twipRect(5400, 5640, 1215, 375));

    connect(Command1, &QPushButton::clicked, this, [this] { m_printing.Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { m_printing.Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { m_printing.Command3_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) { m_printing.VScroll1_Change(value); });
    // The maximum, the mode button's caption and the markers' places are set nowhere else, so the
    // window needs this call before it is shown.
    refresh();
}

void Form9::refresh()
{
    {
        // the settings hold the value the change handler settled on
        const QSignalBlocker blocker(VScroll1);
        // The maximum goes first, because setValue clips to the range in force: going from signs
        // plus text to signs only, a value of 5000 would be cut to 4483. Lowering the maximum can
        // move the value too, which the blocker keeps from Printing.
        VScroll1->setMaximum(m_printing.scrollMaximum());
        VScroll1->setValue(m_printing.scrollValue());
    }
    // setText moves the cursor and drops the selection, so an unchanged number is left alone.
    if (Text1->text() != m_printing.text1())
        Text1->setText(m_printing.text1());
    Command1->setText(m_printing.command1Caption());
    // With the scroll value at its start of 840, the sign marker stands at 840 and the text marker
    // at 840 + 600 = 1440.
    signMarker->setGeometry(ui::twipRect(480, m_printing.signMarkerTop(), 3975, 255));
    // At the text mode's maximum of 4483 this marker ends at 4483 + 600 + 855 = 5938, still above
    // the page's lower edge at 6015.
    textMarker->setGeometry(ui::twipRect(480, m_printing.textMarkerTop(), 3975, 855));
    textMarker->setVisible(m_printing.textMarkerVisible());
}

void Form9::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPageWithRulers(painter);
}

void Form9::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Form_Unload is called just while the settings are loaded, so a close that follows an unload
    // does not repeat it.
    if (m_printing.loaded())
        m_printing.Form_Unload();
}

} // namespace accessories
