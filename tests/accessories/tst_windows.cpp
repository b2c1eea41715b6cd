// Form2 and form9 as the user sees them: their controls, and each control
// turned into its handler.
#include "accessories/alphabet.h"
#include "accessories/namewriter.h"
#include "accessories/printing.h"
#include "accessories/windows/followingwindow.h"
#include "accessories/windows/form2.h"
#include "accessories/windows/form9.h"
#include "fakeprinters.h"
#include "linefixture.h"
#include "ui/singlewindow.h"
#include "ui/twips.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace accessories;

namespace {

QRect twips(int left, int top, int width, int height)
{
    return ui::twipRect(left, top, width, height);
}

// Lets the windows closed by a handler go.
void deleteClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form2Chart();
    void form2MissingPictureShowsAnEmptyButton();
    void form2KeysGoToTheNameWriter();
    void form2IsLoadedOnceAndAgainAfterClosing();

    void form9Layout();
    void form9RulerNumbersAreWhole();
    void form9ScrollBarMovesTheMarkers();
    void form9ModeButton();
    void form9PrintsAndCloses();

private:
    std::unique_ptr<LineFixture> f;
    std::unique_ptr<NameWriter> writer;
    std::unique_ptr<ui::SingleWindow<Form2>> nameWindow;
    std::unique_ptr<FakePrinters> printers;
    std::unique_ptr<Printing> printing;
    std::unique_ptr<FollowingWindow<Form9, Printing>> printWindow;
    int lineChanges = 0;
};

void TestWindows::init()
{
    f = std::make_unique<LineFixture>(20);
    for (const auto &sign : alphabetChart)
        f->addPicture(QString::fromLatin1(sign.code));
    writer = std::make_unique<NameWriter>(f->m, f->display, f->line);
    lineChanges = 0;
    writer->setLineChanged([this] { ++lineChanges; });
    nameWindow = std::make_unique<ui::SingleWindow<Form2>>([this] { return new Form2(*writer); });
    printers = std::make_unique<FakePrinters>();
    printing = std::make_unique<Printing>(f->m, f->dialogs, *printers);
    printWindow = std::make_unique<FollowingWindow<Form9, Printing>>(*printing);
}

void TestWindows::cleanup()
{
    QCOMPARE(f->dialogs.pending(), 0);
    printWindow.reset();
    printing.reset();
    nameWindow.reset();
    writer.reset();
    f.reset();
}

void TestWindows::form2Chart()
{
    nameWindow->show();
    Form2 *form = nameWindow->ifLoaded();
    QVERIFY(form);
    QCOMPARE(form->objectName(), QStringLiteral("Form2"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Alfabeto"));
    QVERIFY(QTest::qWaitForWindowExposed(form));

    const QSize square = form->cmd[0]->size();
    QCOMPARE(square.width(), square.height());
    for (int i = 0; i < 27; ++i) {
        QToolButton *button = form->findChild<QToolButton *>(QStringLiteral("cmd(%1)").arg(i));
        QCOMPARE(button, form->cmd[i]);
        QCOMPARE(button->size(), square);
        QCOMPARE(button->accessibleName(), QString::fromLatin1(alphabetChart[i].code));
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->toolTip(), i == 0 ? QStringLiteral("scrivere il nome nella barra bianca sottostante") : QString());
        // the letters stand at the button's lower right corner
        QLabel *label = form->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i));
        QCOMPARE(label, form->Label1[i]);
        QCOMPARE(label->text(), QString::fromLatin1(alphabetChart[i].letters));
        QVERIFY(label->geometry().left() > button->geometry().right() - 4);
        QVERIFY(std::abs(label->geometry().bottom() - button->geometry().bottom()) <= 2);
    }
    // rows of seven, then 21, 26, 22, 23, 24, 25 from left to right
    for (int i = 1; i < 21; ++i) {
        if (i % 7 == 0)
            QVERIFY(form->cmd[i]->y() > form->cmd[i - 1]->y());
        else
            QVERIFY(form->cmd[i]->x() > form->cmd[i - 1]->x() && form->cmd[i]->y() == form->cmd[i - 1]->y());
    }
    const QList<int> lastRow{21, 26, 22, 23, 24, 25};
    QCOMPARE(form->cmd[21]->x(), form->cmd[0]->x());
    QVERIFY(form->cmd[21]->y() > form->cmd[20]->y());
    for (int k = 1; k < lastRow.size(); ++k) {
        QCOMPARE(form->cmd[lastRow[k]]->y(), form->cmd[21]->y());
        QVERIFY(form->cmd[lastRow[k]]->x() > form->cmd[lastRow[k - 1]]->x());
    }

    QCOMPARE(form->Text1->objectName(), QStringLiteral("Text1"));
    QCOMPARE(form->Text1->toolTip(), QStringLiteral("Inserire il nome."));
    QVERIFY(form->Text1->text().isEmpty());
    QVERIFY(form->Text1->y() > form->cmd[21]->geometry().bottom());
    QCOMPARE(form->Label2->objectName(), QStringLiteral("Label2"));
    QCOMPARE(form->Label2->text(), QStringLiteral("Scrivere il nome da tradurre  nel text-box"));
    QVERIFY(form->Label2->x() > form->Text1->geometry().right());
}

void TestWindows::form2MissingPictureShowsAnEmptyButton()
{
    f->removePicture(QStringLiteral("f21"));
    nameWindow->show();
    Form2 *form = nameWindow->ifLoaded();
    QVERIFY(form->cmd[7]->icon().isNull());
    QVERIFY(form->cmd[7]->accessibleName().isEmpty());
    QCOMPARE(form->Label1[7]->text(), QStringLiteral("F"));
    QCOMPARE(form->cmd[8]->accessibleName(), QStringLiteral("o03"));
    QVERIFY(f->dialogs.boxes().isEmpty());
}

void TestWindows::form2KeysGoToTheNameWriter()
{
    f->type(3);
    nameWindow->show();
    Form2 *form = nameWindow->ifLoaded();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClicks(form->Text1, QStringLiteral("Cesare"));
    // each letter empties the line before the box takes it
    QCOMPARE(lineChanges, 6);
    QVERIFY(f->m.lineadisplay.isEmpty());
    QCOMPARE(form->Text1->text(), QStringLiteral("Cesare"));

    QTest::keyClick(form->Text1, Qt::Key_Return);
    QCOMPARE(f->m.lineadisplay, QStringLiteral("n20g03l35p19b47g03"));
    QCOMPARE(f->shown().mid(0, 7), (QStringList{"n20", "g03", "l35", "p19", "b47", "g03", ""}));
    QCOMPARE(form->Text1->text(), QStringLiteral("Cesare"));

    // the keypad's Enter converts too; Backspace empties the line
    QTest::keyClick(form->Text1, Qt::Key_Enter);
    QCOMPARE(f->m.lineadisplay, QStringLiteral("n20g03l35p19b47g03"));
    QTest::keyClick(form->Text1, Qt::Key_Backspace);
    QVERIFY(f->m.lineadisplay.isEmpty());
    QCOMPARE(form->Text1->text(), QStringLiteral("Cesar"));

    // a letter composed with a dead key empties it too
    QTest::keyClick(form->Text1, Qt::Key_Return);
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("è"));
    QCoreApplication::sendEvent(form->Text1, &composed);
    QVERIFY(f->m.lineadisplay.isEmpty());
    QCOMPARE(form->Text1->text(), QString::fromUtf8("Cesarè"));

    // keys that type nothing leave the line as it is
    QTest::keyClick(form->Text1, Qt::Key_Backspace);
    QTest::keyClick(form->Text1, Qt::Key_Return);
    const int changes = lineChanges;
    QTest::keyClick(form->Text1, Qt::Key_Left);
    QTest::keyClick(form->Text1, Qt::Key_Delete);
    QCOMPARE(lineChanges, changes);
    QCOMPARE(f->m.lineadisplay, QStringLiteral("n20g03l35p19b47"));
}

void TestWindows::form2IsLoadedOnceAndAgainAfterClosing()
{
    nameWindow->show();
    QPointer<Form2> first = nameWindow->ifLoaded();
    first->Text1->setText(QStringLiteral("Anna"));
    nameWindow->show();
    QCOMPARE(nameWindow->ifLoaded(), first.data());
    QCOMPARE(first->Text1->text(), QStringLiteral("Anna"));

    // a new sign folder shows in the chart once the window loads again
    f->install.writeSign(QStringLiteral("nuovi"), QStringLiteral("c09"));
    f->m.dirgeroglifici = QStringLiteral("C:\\programmi\\Sabrel\\nuovi");
    QCOMPARE(first->cmd[0]->accessibleName(), QStringLiteral("p19"));
    first->close();
    deleteClosed();
    QVERIFY(!first);
    QVERIFY(!nameWindow->ifLoaded());

    nameWindow->show();
    Form2 *again = nameWindow->ifLoaded();
    QVERIFY(again);
    QVERIFY(again->Text1->text().isEmpty());
    QVERIFY(again->cmd[0]->accessibleName().isEmpty());
    QCOMPARE(again->cmd[1]->accessibleName(), QStringLiteral("c09"));
}

void TestWindows::form9Layout()
{
    f->type(4);
    printing->stampa_Click();
    Form9 *form = printWindow->window();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->objectName(), QStringLiteral("form9"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Stampa"));
    QCOMPARE(form->size(), twips(0, 0, 6825, 6195).size());
    QCOMPARE(form->minimumSize(), form->maximumSize());

    struct Control { const char *name; QRect geometry; QString caption; };
    const QList<Control> buttons{
        {"Command1", twips(5280, 600, 1335, 615), QStringLiteral("Stampa solo geroglifici")},
        {"Command2", twips(5280, 1440, 1335, 615), QStringLiteral("STAMPA")},
        {"Command3", twips(5280, 2280, 1335, 615), QStringLiteral("ANNULLA")},
    };
    for (const Control &c : buttons) {
        auto *button = form->findChild<QPushButton *>(QLatin1String(c.name));
        QVERIFY2(button, c.name);
        QCOMPARE(button->geometry(), c.geometry);
        QCOMPARE(button->text(), c.caption);
    }
    QScrollBar *scroll = form->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    QCOMPARE(scroll, form->VScroll1);
    QCOMPARE(scroll->orientation(), Qt::Vertical);
    QCOMPARE(scroll->geometry(), twips(4680, 240, 255, 5775));
    QCOMPARE(scroll->minimum(), 249);
    QCOMPARE(scroll->maximum(), 5698);
    QCOMPARE(scroll->value(), 840);

    QLabel *signs = form->findChild<QLabel *>(QStringLiteral("Label1(0)"));
    QLabel *text = form->findChild<QLabel *>(QStringLiteral("Label1(1)"));
    QCOMPARE(signs->text(), QStringLiteral("POSIZIONE DEI GEROGLIFICI"));
    QCOMPARE(signs->geometry(), twips(480, 840, 3975, 255));
    QCOMPARE(signs->palette().color(QPalette::Window), QColor(255, 255, 0));
    QVERIFY(signs->font().bold());
    QCOMPARE(signs->font().pointSize(), 12);
    QCOMPARE(text->text(), QStringLiteral("POSIZIONE DEL TESTO"));
    QCOMPARE(text->geometry(), twips(480, 1440, 3975, 855));
    QCOMPARE(text->palette().color(QPalette::Window), QColor(255, 128, 0));
    QVERIFY(text->isVisible());

    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("P"))->text(), QStringLiteral("Pixel posizione"));
    QCOMPARE(form->P->geometry(), twips(5400, 5400, 1095, 255));
    QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("840"));
    QCOMPARE(form->Text1->geometry(), twips(5400, 5640, 1215, 375));

    // the background is a white page left of the scroll bar, its rulers above and beside it
    const QImage shot = form->grab().toImage();
    QCOMPARE(shot.pixelColor(twips(2000, 4000, 1, 1).topLeft()), QColor(Qt::white));
    QVERIFY(shot.pixelColor(twips(100, 100, 1, 1).topLeft()) != QColor(Qt::white));
}

void TestWindows::form9RulerNumbersAreWhole()
{
    f->type(4);
    printing->stampa_Click();
    Form9 *form = printWindow->window();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // a number cut by the window's edge leaves its ink on the outermost column or row
    const QImage shot = form->grab().toImage();
    const QColor back = form->palette().color(QPalette::Window);
    const int scrollLeft = form->VScroll1->x();
    for (int y = 0; y < shot.height(); ++y)
        QVERIFY2(shot.pixelColor(0, y) == back, qPrintable(QStringLiteral("left edge, y %1").arg(y)));
    for (int x = 0; x < scrollLeft; ++x)
        QVERIFY2(shot.pixelColor(x, 0) == back, qPrintable(QStringLiteral("top edge, x %1").arg(x)));
}

void TestWindows::form9ScrollBarMovesTheMarkers()
{
    f->type(4);
    printing->stampa_Click();
    Form9 *form = printWindow->window();
    form->VScroll1->setValue(3000);
    QCOMPARE(form->Text1->text(), QStringLiteral("3000"));
    QCOMPARE(form->signMarker->geometry(), twips(480, 3000, 3975, 255));
    QCOMPARE(form->textMarker->geometry(), twips(480, 3600, 3975, 855));
    QCOMPARE(printing->page().rowTop, 3000);
    QCOMPARE(form->VScroll1->maximum(), 4483);

    // the arrows move the bar as the user clicks them
    QTest::keyClick(form->VScroll1, Qt::Key_Down);
    QVERIFY(form->VScroll1->value() > 3000);
    QCOMPARE(form->Text1->text(), QString::number(form->VScroll1->value()));
    QCOMPARE(printing->page().rowTop, form->VScroll1->value());

    form->VScroll1->setValue(4483);
    QCOMPARE(form->VScroll1->value(), 4483);
    QCOMPARE(form->textMarker->geometry().top(), twips(0, 5083, 1, 1).top());
}

void TestWindows::form9ModeButton()
{
    f->type(4);
    printing->stampa_Click();
    Form9 *form = printWindow->window();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Command1->text(), QString::fromUtf8("Geroglifici più testo"));
    QVERIFY(form->textMarker->isHidden());
    QVERIFY(!printing->page().textVisible);
    // the scroll bar reaches further at its next change
    QCOMPARE(form->VScroll1->maximum(), 5698);
    form->VScroll1->setValue(5600);
    QCOMPARE(form->VScroll1->value(), 5600);
    QCOMPARE(form->signMarker->geometry().top(), twips(0, 5600, 1, 1).top());

    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Command1->text(), QStringLiteral("Stampa solo geroglifici"));
    QVERIFY(!form->textMarker->isHidden());
    QCOMPARE(form->VScroll1->value(), 5600);
    form->VScroll1->setValue(5599);
    QCOMPARE(form->VScroll1->value(), 4483);
    QCOMPARE(form->VScroll1->maximum(), 4483);
    QCOMPARE(form->Text1->text(), QStringLiteral("4483"));
}

void TestWindows::form9PrintsAndCloses()
{
    f->type(4);
    printing->stampa_Click();
    QPointer<Form9> form = printWindow->window();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->VScroll1->setValue(2000);
    f->dialogs.answer(platform::Answer::Yes);
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QCOMPARE(printers->printed.size(), 1);
    QCOMPARE(printers->printed.first().rowTop, 2000);
    QCOMPARE(printers->printed.first().textTop, 2600);

    // a second print command brings the same window up where it was
    printing->stampa_Click();
    QCOMPARE(printWindow->window(), form.data());
    QCOMPARE(form->VScroll1->value(), 2000);

    QTest::mouseClick(form->Command3, Qt::LeftButton);
    deleteClosed();
    QVERIFY(!form);
    QVERIFY(!printing->loaded());
    QVERIFY(printing->page().pic[0].picture.isNull());

    // the close box unloads it the same way
    printing->stampa_Click();
    form = printWindow->window();
    QVERIFY(form);
    QCOMPARE(form->VScroll1->value(), 840);
    form->close();
    deleteClosed();
    QVERIFY(!form);
    QVERIFY(!printing->loaded());
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
