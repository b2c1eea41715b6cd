/*
 * Drives the running form with simulated mouse clicks and keys, then compares the cells, the line
 * text and the bytes of Undo.dat with the expected state. init builds a new rig for each test, so
 * typing starts on an empty line. Where a step opens a message box, the answer is queued through
 * dialogs before that step.
 */
#include "filesizelimit.h"
#include "form1rig.h"

#include "ui/picturebox.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

// The sign line through the real controls of Form1, on a copy of the demo install.
class TestForm1SignLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typeDeleteUndoClear();
    void movesThroughTheButtons();
    void undoAfterSnapshotFailed();

private:
    QStringList cellNames() { return rig->cellNames(); }
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void clickKeys(int count);
    QByteArray undoDat() const { return install->read(QStringLiteral("Undo.dat")); }

    // Owns what the three pointers below refer to: init sets them once the rig has started, and
    // they dangle after cleanup until the next init.
    std::unique_ptr<Form1Rig> rig;
    TestInstall *install = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    app::Nemtaro *n = nullptr;
};

void TestForm1SignLine::init()
{
    rig = std::make_unique<Form1Rig>();
    QVERIFY(rig->started());
    install = &rig->install;
    dialogs = &rig->dialogs;
    n = &rig->n;
}

void TestForm1SignLine::cleanup()
{
    rig.reset();
}

void TestForm1SignLine::clickKeys(int count)
{
    // Key k types sign k + 1, so three clicks give a01a02a03.
    for (int k = 0; k < count; ++k)
        click(n->form1().tasto[k]);
}

void TestForm1SignLine::typeDeleteUndoClear()
{
    app::Form1 &form = n->form1();
    const auto padded = [](QStringList codes) {
        while (codes.size() < 12)
            codes << QString();
        return codes;
    };

    clickKeys(3);
    // A key saves the line as it stood before its own sign: after the third key the file holds two
    // signs, cursore 2, offset 0 and position 6, three per sign.
    QCOMPARE(undoDat(), QByteArray("file undo\r\na01a02\r\n 2 \r\n 0 \r\n 6 \r\n"));
    QCOMPARE(cellNames(), padded({"a01", "a02", "a03"}));
    QVERIFY(form.Tavrel[2]->border());

    // Clicking a cell raises it, which gives a smaller y, and enables Command1; the deletion
    // lowers the cell again and disables the button.
    const int top = form.Tavrel[1]->y();
    QVERIFY(!form.Command1->isEnabled());
    click(form.Tavrel[1]);
    QVERIFY(form.Command1->isEnabled());
    QVERIFY(form.Tavrel[1]->y() < top);
    click(form.Command1);
    QVERIFY(!form.Command1->isEnabled());
    QCOMPARE(form.Tavrel[1]->y(), top);
    QCOMPARE(cellNames(), padded({"a01", "a03"}));
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("a01a03"));

    // the undo brings back the line of the last key's snapshot
    form.action(QStringLiteral("undo"))->trigger();
    QCOMPARE(cellNames(), padded({"a01", "a02"}));
    QVERIFY(form.Tavrel[0]->border());
    // The undo leaves cursore at 12 although the line has two signs, and the next key's snapshot
    // records that 12.
    QCOMPARE(int(n->modulo1.cursore), 12);

    // past twelve the next key appends and shows the line from cell 0
    click(form.tasto[3]);
    QCOMPARE(undoDat(), QByteArray("file undo\r\na01a02\r\n 12 \r\n 0 \r\n 6 \r\n"));
    QCOMPARE(cellNames(), padded({"a01", "a02", "a04"}));

    dialogs->answerOk();
    form.action(QStringLiteral("frase"))->trigger();
    QCOMPARE(dialogs->texts().last(), QStringLiteral("Codice frase: a01a02a04\r\rNumero caratteri:  3"));

    click(form.Command10);
    QCOMPARE(cellNames(), padded({}));
    QVERIFY(form.Tavrel[0]->border());
    QCOMPARE(n->modulo1.lineadisplay, QString());

    dialogs->answerOk();
    click(form.Command3);
    QCOMPARE(dialogs->titles().last(), QStringLiteral("Messaggio di sistema"));
    QCOMPARE(undoDat(), QByteArray("file undo\r\na01a02\r\n 12 \r\n 0 \r\n 6 \r\n"));
}

void TestForm1SignLine::undoAfterSnapshotFailed()
{
    // the snapshot of an earlier run, which no write can then replace
    const QByteArray earlier("file undo\r\nl40h11o46\r\n 3 \r\n 0 \r\n 6 \r\n");
    install->write(QStringLiteral("Undo.dat"), earlier);
    dialogs->answerOk();
    {
        FileSizeLimit limit(8);
        clickKeys(3);
    }
    // Three writes fail, but one answer is queued and one box appears: the first failure speaks
    // for the others.
    QCOMPARE(dialogs->titles(), QStringList{"ATTENZIONE"});
    QCOMPARE(cellNames().mid(0, 4), (QStringList{"a01", "a02", "a03", ""}));

    QTest::keyClick(&n->form1(), Qt::Key_Z, Qt::ControlModifier);
    // An undo that simply read the file would bring back l40h11o46, since the failed writes left
    // its bytes in place; the typed line must stay instead.
    QCOMPARE(cellNames().mid(0, 4), (QStringList{"a01", "a02", "a03", ""}));
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("a01a02a03"));
    QCOMPARE(undoDat(), earlier);

    // once written again the snapshot serves the undo as before
    click(n->form1().tasto[3]);
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("a01a02a03a04"));
    QTest::keyClick(&n->form1(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("a01a02a03"));
    QCOMPARE(dialogs->boxes().size(), 1);
}

void TestForm1SignLine::movesThroughTheButtons()
{
    app::Form1 &form = n->form1();
    const auto window = [](int first, int last) {
        QStringList out;
        for (int k = first; k <= last; ++k)
            out << QStringLiteral("a%1").arg(k, 2, 10, QLatin1Char('0'));
        // A range of twelve codes or more gets no padding, and the blanks vanish in join, so
        // window also serves to build the line text.
        while (out.size() < 12)
            out << QString();
        return out;
    };

    clickKeys(15);
    QCOMPARE(undoDat(), QByteArray("file undo\r\n" + window(1, 14).join(QString()).toLatin1()
                                   + "\r\n 14 \r\n 0 \r\n 42 \r\n"));
    QCOMPARE(cellNames(), window(4, 15));
    click(form.CSX);
    click(form.CSX);
    QCOMPARE(cellNames(), window(2, 13));
    click(form.CDX);
    QCOMPARE(cellNames(), window(3, 14));
    QCOMPARE(form.Tavrel[0]->toolTip(), QStringLiteral("a03"));
    click(form.Command3);
    QCOMPARE(cellNames(), window(1, 12));
    click(form.Command4);
    // The move to the end shows eleven signs and leaves the last cell empty: 5 to 15, not 4 to 15.
    QCOMPARE(cellNames(), window(5, 15));

    // the selected cell's own sign goes, wherever the window stands
    click(form.Command3);
    // From the start of the line cell 4 holds a05, so that code leaves the line and a06 to a15
    // close up behind a04.
    click(form.Tavrel[4]);
    click(form.Command1);
    QCOMPARE(n->modulo1.lineadisplay, window(1, 4).join(QString()) + window(6, 15).join(QString()));
}

QTEST_MAIN(TestForm1SignLine)
#include "tst_form1_signline.moc"
