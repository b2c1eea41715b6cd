// The name writer and the print through Form1's own menus, on a copy of the
// demo install: a name written shows in Form1's cells, a line prints to a PDF.
#include "accessories/windows/form2.h"
#include "accessories/windows/form9.h"
#include "form1rig.h"
#include "ui/picturebox.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Drives the name writer and the print window through Form1's menu actions, using real key and
// mouse events. Each test gets its own rig from init, which starts the program and leaves n
// pointing into it. Name tests open Form2 through openForm2, type into its box and compare both
// the line held in modulo1 and the cells Form1 shows. Print tests queue the dialog answers before
// the action that asks for them, and cleanup checks that no answer is left over.
class TestForm1Accessories : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameWrittenShowsInTheDisplay();
    void signKeyBeforeEnterComesFirst();
    void emptyLineIsNotPrinted();
    void lineScrolledToItsEndPrintsItsFirstTwelveSigns();

private:
    accessories::Form2 *openForm2();

    std::unique_ptr<Form1Rig> rig;
    // Borrowed from rig, so it is valid only from init until cleanup resets the rig.
    app::Nemtaro *n = nullptr;
};

void TestForm1Accessories::init()
{
    rig = std::make_unique<Form1Rig>();
    QVERIFY(rig->started());
    n = &rig->n;
}

void TestForm1Accessories::cleanup()
{
    // A queued answer that no dialog asked for means an expected box never appeared, so it fails
    // the test here.
    QCOMPARE(rig->dialogs.pending(), 0);
    rig.reset();
}

accessories::Form2 *TestForm1Accessories::openForm2()
{
    n->form1().action(QStringLiteral("ins"))->trigger();
    accessories::Form2 *form = n->nameWriterWindow.ifLoaded();
    // Key events need an active window, so a form that loads but does not become active counts as
    // a failure and gives null.
    if (form && QTest::qWaitForWindowActive(form))
        return form;
    return nullptr;
}

void TestForm1Accessories::nameWrittenShowsInTheDisplay()
{
    accessories::Form2 *form = openForm2();
    QVERIFY(form);
    // the demo's chart shows the signs its letters stand for
    QCOMPARE(form->cmd[0]->accessibleName(), QStringLiteral("p19"));
    QVERIFY(!form->cmd[0]->icon().isNull());

    QTest::keyClicks(form->Text1, QStringLiteral("Ghigo"));
    QTest::keyClick(form->Text1, Qt::Key_Return);
    QCOMPARE(rig->cellNames().mid(0, 6), (QStringList{"o03", "h19", "p34", "o03", "n13", ""}));
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("o03h19p34o03n13"));

    // the menu item only brings the open window up
    n->form1().action(QStringLiteral("ins"))->trigger();
    QCOMPARE(n->nameWriterWindow.ifLoaded(), form);
    QCOMPARE(form->Text1->text(), QStringLiteral("Ghigo"));

    // a letter after the conversion empties Form1's line at once
    QTest::keyClick(form->Text1, Qt::Key_A);
    // Twelve null strings, one for each cell; a null QString compares equal to an empty one.
    QCOMPARE(rig->cellNames(), QStringList(12));
    QVERIFY(n->modulo1.lineadisplay.isEmpty());
}

void TestForm1Accessories::signKeyBeforeEnterComesFirst()
{
    accessories::Form2 *form = openForm2();
    QVERIFY(form);
    QTest::keyClicks(form->Text1, QStringLiteral("Anna"));
    QTest::mouseClick(n->form1().tasto[0], Qt::LeftButton);
    QCOMPARE(n->modulo1.codicecorrente, QStringLiteral("a01"));
    // The click on Form1's key took place in the other window, so Form2 is brought back before
    // Enter is sent to its box.
    form->activateWindow();
    QTest::keyClick(form->Text1, Qt::Key_Return);
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("a01p19h11h11p19"));
    QCOMPARE(rig->cellNames().mid(0, 6), (QStringList{"a01", "p19", "h11", "h11", "p19", ""}));
    QVERIFY(n->modulo1.codicecorrente.isEmpty());
}

void TestForm1Accessories::emptyLineIsNotPrinted()
{
    rig->dialogs.answerOk();
    n->form1().action(QStringLiteral("stampa"))->trigger();
    QCOMPARE(rig->dialogs.texts(), QStringList{QStringLiteral("Non ci sono geroglifici nel display")});
    QVERIFY(!n->printWindow.window());
}

void TestForm1Accessories::lineScrolledToItsEndPrintsItsFirstTwelveSigns()
{
    app::Form1 &form1 = n->form1();
    for (int key = 0; key < 15; ++key)
        QTest::mouseClick(form1.tasto[key], Qt::LeftButton);
    // Fifteen signs in twelve cells: the display has moved on by three, so its first cell shows
    // the fourth sign.
    QCOMPARE(rig->cellNames().first(), QStringLiteral("a04"));

    form1.action(QStringLiteral("stampa"))->trigger();
    accessories::Form9 *form9 = n->printWindow.window();
    QVERIFY(form9);
    QVERIFY(QTest::qWaitForWindowExposed(form9));
    // The page takes the line from its beginning, a01 to a12, and not the a04 to a15 then in view.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(n->printing.page().pic[i].code, QStringLiteral("a%1").arg(i + 1, 2, 10, QLatin1Char('0')));

    // Skipping only here keeps the checks of the page's contents running on machines that do have
    // a printer.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer: the page would go to it");
    // without a printer the page goes to the PDF file chosen
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("riga.pdf"));
    rig->dialogs.answer(platform::Answer::Yes); // no search yet: print all the same
    rig->dialogs.answerFile(pdf);
    QTest::mouseClick(form9->Command2, Qt::LeftButton);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF-"));
    QVERIFY(form9->isVisible());
}

QTEST_MAIN(TestForm1Accessories)
#include "tst_form1_accessories.moc"
