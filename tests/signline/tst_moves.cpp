#include "linefixture.h"

#include <QTest>

// The four moves of the display window, and the line's code box.
class TestMoves : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void startOnEmptyLine();
    void missingPictureLeavesItsCellEmpty_data();
    void missingPictureLeavesItsCellEmpty();
    void endPast255Signs();
    void frase_data();
    void frase();
};

using L = LineFixture;

void TestMoves::moves_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("cursore");
    QTest::addColumn<int>("posinserimento");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("tooltips"); // each cell's tooltip its code, else all empty

    // With nine signs a move left only sets the position to the length of the line plus three, 27
    // + 3 = 30; with ten it does the same and also beeps.
    QTest::newRow("9 left: position only") << 9 << "L" << L::window(1, 9) << 9 << 30 << 0 << false;
    QTest::newRow("10 left beeps") << 10 << "L" << L::window(1, 10) << 10 << 33 << 1 << false;
    QTest::newRow("10 right beeps") << 10 << "R" << L::window(1, 10) << 10 << 27 << 1 << false;
    QTest::newRow("12 left beeps") << 12 << "L" << L::window(1, 12) << 12 << 33 << 1 << false;
    QTest::newRow("13 right beeps") << 13 << "R" << L::window(2, 13) << 13 << 36 << 1 << false;
    // The slide puts a01 back in cell 0 and sets the position to 39 + 3 = 42; a second move left
    // finds nothing earlier and beeps.
    QTest::newRow("13 left") << 13 << "L" << L::window(1, 12) << 12 << 42 << 0 << false;
    // Tooltips appear after a move right that really slides; one that beeps leaves them empty.
    QTest::newRow("13 left right") << 13 << "L R" << L::window(2, 13) << 13 << 42 << 0 << true;
    QTest::newRow("13 left left beeps") << 13 << "L L" << L::window(1, 12) << 12 << 42 << 1 << false;
    QTest::newRow("15 left twice") << 15 << "L L" << L::window(2, 13) << 13 << 48 << 0 << false;
    // The key appends a16 and shows the last twelve signs, yet cursore only steps from 13 to 14,
    // so it no longer names the last sign shown.
    QTest::newRow("15 left twice, then a key") << 15 << "L L I" << L::window(5, 16) << 14 << 51 << 0 << false;
    QTest::newRow("12 start does nothing") << 12 << "S" << L::window(1, 12) << 12 << 33 << 0 << false;
    QTest::newRow("12 end does nothing") << 12 << "E" << L::window(1, 12) << 12 << 33 << 0 << false;
    QTest::newRow("20 start") << 20 << "S" << L::window(1, 12) << 12 << 57 << 0 << false;
    // The end is drawn with eleven signs, 10 to 20, which leaves the last cell empty, and the
    // position becomes 3 * 20 = 60.
    QTest::newRow("20 end") << 20 << "E" << L::window(10, 20) << 20 << 60 << 0 << false;
    QTest::newRow("20 start end") << 20 << "S E" << L::window(10, 20) << 20 << 60 << 0 << false;
    QTest::newRow("20 start right") << 20 << "S R" << L::window(2, 13) << 13 << 57 << 0 << true;
    QTest::newRow("20 end right beeps") << 20 << "E R" << L::window(10, 20) << 20 << 60 << 1 << false;
    QTest::newRow("20 end left") << 20 << "E L" << L::window(8, 19) << 19 << 63 << 0 << false;
    // Eight moves take cursore from 20 down to 12 and the ninth beeps; the position is set, not
    // added to, so it stays at 63.
    QTest::newRow("20 left to the start") << 20 << "L L L L L L L L L" << L::window(1, 12) << 12 << 63 << 1 << false;
}

void TestMoves::moves()
{
    QFETCH(int, typed);
    QFETCH(QString, script);
    QFETCH(QStringList, cells);
    QFETCH(int, cursore);
    QFETCH(int, posinserimento);
    QFETCH(int, beeps);
    QFETCH(bool, tooltips);

    L f;
    f.type(typed);
    const QList<int> borders = f.borders();
    f.run(script);
    QCOMPARE(f.shown(), cells);
    QCOMPARE(int(f.m.cursore), cursore);
    QCOMPARE(int(f.m.posinserimento), posinserimento);
    QCOMPARE(f.beeps, beeps);
    QCOMPARE(f.tooltips(), tooltips ? cells : QStringList(12, QString()));
    QCOMPARE(f.borders(), borders);
    QCOMPARE(f.m.lineadisplay, L::codes(1, int(f.m.lineadisplay.size()) / 3));
    // lineSign is the zero-based index of the sign in the line, so a07 gives 6, and -1 marks an
    // empty cell.
    for (int i = 0; i < signline::Display::cells; ++i)
        QCOMPARE(f.display.cell(i).lineSign, cells[i].isEmpty() ? -1 : cells[i].mid(1).toInt() - 1);
}

void TestMoves::startOnEmptyLine()
{
    L f;
    f.dialogs.answerOk();
    // One answer is enough for four moves: the start opens the box, and the end stays silent on an
    // empty line.
    f.run("S E R L");
    QCOMPARE(f.dialogs.shown(), QStringLiteral("Messaggio di sistema"));
    const auto &box = f.dialogs.boxes().first();
    QCOMPARE(box.text, QString::fromUtf8("Questo pulsante vi porta a inizio frase, ora non è scritto niente."));
    QCOMPARE(box.title, QStringLiteral("Messaggio di sistema"));
    QCOMPARE(box.buttons, platform::Buttons::Ok);
    QCOMPARE(box.icon, platform::Icon::Information);
    QVERIFY(!box.systemModal);
    QCOMPARE(f.beeps, 1); // the move right; the move left stops on the short line
    QCOMPARE(int(f.m.cursore), 0);
    QCOMPARE(int(f.m.posinserimento), 3);
}

void TestMoves::missingPictureLeavesItsCellEmpty_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("cursore");

    // The hole keeps its place: the other signs do not close up, and cursore still counts twelve.
    const QStringList startWithout5 = L::cells({1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12});
    QTest::newRow("start") << 20 << "S" << startWithout5 << 12;
    QTest::newRow("right") << 20 << "S R" << L::cells({2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12, 13}) << 13;
    QTest::newRow("left") << 13 << "L" << startWithout5 << 12;
    QTest::newRow("end") << 15 << "E" << L::cells({0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) << 15;
    QTest::newRow("a key past twelve") << 15 << "I" << L::cells({0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) << 16;
}

void TestMoves::missingPictureLeavesItsCellEmpty()
{
    QFETCH(int, typed);
    QFETCH(QString, script);
    QFETCH(QStringList, cells);
    QFETCH(int, cursore);

    L f;
    f.type(typed);
    // Taken away after the typing, because below twelve signs a code without a picture does not
    // enter the line.
    f.removePicture(L::sign(5));
    f.run(script);
    QCOMPARE(f.shown(), cells);
    QCOMPARE(int(f.m.cursore), cursore);
    QCOMPARE(f.m.lineadisplay, L::codes(1, int(f.m.lineadisplay.size()) / 3));
}

void TestMoves::endPast255Signs()
{
    L f(0);
    for (int n = 290; n <= 300; ++n)
        f.addPicture(L::sign(n));
    f.m.lineadisplay = L::codes(1, 300);
    f.m.cursore = 12;
    f.m.posinserimento = 33;
    f.line.Command4_Click();
    QCOMPARE(f.shown(), L::window(290, 300));
    // cursore wraps like a byte, so 300 becomes 44, while the position still holds the full 3 *
    // 300 = 900.
    QCOMPARE(int(f.m.cursore), 300 - 256);
    QCOMPARE(int(f.m.posinserimento), 900);
    QCOMPARE(f.m.lineadisplay, L::codes(1, 300));

    // the wrapped cursore now names an earlier sign; the moves go on from there
    f.run("R L L");
    // From 44, one step right and two left give 43; no step reaches an end of the line, so none
    // beeps.
    QCOMPARE(int(f.m.cursore), 43);
    QCOMPARE(f.m.lineadisplay, L::codes(1, 300));
    QCOMPARE(f.beeps, 0);
}

void TestMoves::frase_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("count");

    QTest::newRow("empty") << "" << " 0";
    QTest::newRow("two signs") << "a01a02" << " 2";
    QTest::newRow("twenty signs") << L::codes(1, 20) << " 20";
    // The count is the length divided by three, not rounded to whole signs: up to 15 significant
    // digits, a leading blank, and no zero before the point, so one character gives
    // .333333333333333.
    QTest::newRow("seven characters") << "a01a02a" << " 2.33333333333333";
    QTest::newRow("eight characters") << "a01a02a0" << " 2.66666666666667";
    QTest::newRow("one character") << "a" << " .333333333333333";
}

void TestMoves::frase()
{
    QFETCH(QString, line);
    QFETCH(QString, count);

    L f;
    f.m.lineadisplay = line;
    f.dialogs.answerOk();
    f.line.frase_Click();
    QCOMPARE(f.dialogs.shown(), QStringLiteral("sistema"));
    const auto &box = f.dialogs.boxes().first();
    QCOMPARE(box.text, "Codice frase: " + line + "\r\rNumero caratteri: " + count);
    QCOMPARE(box.title, QStringLiteral("sistema"));
    QCOMPARE(box.buttons, platform::Buttons::Ok);
    QCOMPARE(box.icon, platform::Icon::Information);
    // Unlike the box of the move to the start, this one is system modal.
    QVERIFY(box.systemModal);
    QCOMPARE(f.m.lineadisplay, line);
}

QTEST_GUILESS_MAIN(TestMoves)
#include "tst_moves.moc"
