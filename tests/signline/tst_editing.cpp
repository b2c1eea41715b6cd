/*
 * Checks what selecting, deleting, clearing and undoing do to the line, the cells and the position
 * values. Each test types signs 1 to n on a fresh LineFixture, runs a script of clicks and
 * compares the state in Modulo1 with what the display shows. The selection is kept in three places
 * that must agree: the marks in m, the raised cell and the enabled delete button. Undo relies on
 * Undo.dat, the snapshot an insertion leaves, so something must have been typed before it.
 */
#include "linefixture.h"

#include "shared/fixedpaths.h"

#include <QTest>

// Selection, deletion, clearing and undo of the line.
class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void selection_data();
    void selection();
    void deletion_data();
    void deletion();
    void deletionOfNoSignOfTheLine_data();
    void deletionOfNoSignOfTheLine();
    void clear_data();
    void clear();
    void undo_data();
    void undo();
    void unusableSnapshotChangesNothing_data();
    void unusableSnapshotChangesNothing();
};

using L = LineFixture;

namespace {

// Builds the twelve marks expected for a selection. With none they are all empty; otherwise cells
// 0 to 10 read "diss" and the selected one "True".
QStringList marks(int selected)
{
    QStringList out(12, QString());
    if (selected < 0)
        return out;
    // The loop stops at 10, so cell 11 stays empty unless it is the selected one. For 11 the
    // result is eleven times "diss" and then "True".
    for (int i = 0; i <= 10; ++i)
        out[i] = QStringLiteral("diss");
    // This has to follow the loop, which would otherwise overwrite the selected cell's mark.
    out[selected] = QStringLiteral("True");
    return out;
}

QStringList marksOf(const shared::Modulo1 &m)
{
    return QStringList(m.selezionecelle.begin(), m.selezionecelle.end());
}

// Signs 1..typed without the given ones.
QString lineWithout(int typed, const QList<int> &removed)
{
    // For example, 20 typed signs without sign 14 give 19 codes, or 57 characters.
    QString out;
    for (int n = 1; n <= typed; ++n)
        if (!removed.contains(n))
            out += L::sign(n);
    return out;
}

} // namespace

void TestEditing::selection_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("selected"); // -1: none

    QTest::newRow("cell 3") << 5 << "s3" << 3;
    // A selection holds until its own cell is clicked again. Clicks on other cells, filled or
    // empty, are ignored meanwhile.
    QTest::newRow("cell 3, then cell 4 changes nothing") << 5 << "s3 s4" << 3;
    QTest::newRow("cell 3, then an empty cell") << 5 << "s3 s9" << 3;
    QTest::newRow("cell 3 twice deselects") << 5 << "s3 s3" << -1;
    QTest::newRow("cell 11") << 12 << "s11" << 11;
    // An empty cell cannot be selected, and the click does not stop a later one from selecting a
    // filled cell.
    QTest::newRow("an empty cell") << 5 << "s7" << -1;
    QTest::newRow("an empty cell, then cell 2") << 5 << "s7 s2" << 2;
    QTest::newRow("deselect, then select another") << 5 << "s3 s3 s0" << 0;
}

void TestEditing::selection()
{
    QFETCH(int, typed);
    QFETCH(QString, clicks);
    QFETCH(int, selected);

    L f;
    f.type(typed);
    // Taken before the clicks, because selecting must change neither the pictures nor the line.
    const QStringList cells = f.shown();
    f.run(clicks);
    QCOMPARE(f.line.command1Enabled(), selected >= 0);
    QCOMPARE(marksOf(f.m), marks(selected));
    QCOMPARE(f.raised(), selected >= 0 ? QList<int>{selected} : QList<int>{});
    // The cell number is compared only while something is selected; without a selection its value
    // is left open.
    if (selected >= 0)
        QCOMPARE(int(f.m.cellaselezionata), selected);
    QCOMPARE(f.shown(), cells);
    QCOMPARE(f.m.lineadisplay, L::codes(1, typed));
}

void TestEditing::deletion_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("removed"); // signs of the typed line that go
    QTest::addColumn<QList<int>>("cells");   // signs of the typed line shown, 0 for an empty cell
    QTest::addColumn<int>("cursore");
    QTest::addColumn<int>("posinserimento");
    QTest::addColumn<int>("offsetdisplay");

    // lines typed key by key, one deletion: the sign counted from the
    // position values is the one the cell shows
    QTest::newRow("5 signs, cell 2") << 5 << "d2" << QList<int>{3} << QList<int>{1, 2, 4, 5} << 4 << 6 << 0;
    // After 20 signs the cells show 9 to 20, so cell 5 holds sign 14. Once it is gone, sign 8
    // comes in from the left to keep twelve cells filled. The offset counts characters: 21 is the
    // 7 signs before sign 8.
    QTest::newRow("20 signs, cell 5") << 20 << "d5" << QList<int>{14}
                                      << QList<int>{8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20} << 19 << 51 << 21;
    QTest::newRow("12 signs, cell 11") << 12 << "d11" << QList<int>{12}
                                       << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 11 << 27 << 0;
    // The cells show 2 to 13, so cell 0 is sign 2 and not sign 1. Twelve signs remain, which fit
    // without an offset.
    QTest::newRow("13 signs, cell 0") << 13 << "d0" << QList<int>{2}
                                      << QList<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << 12 << 30 << 0;
    // The first deletion moves sign 2 into cell 0, so the same click then removes sign 2.
    QTest::newRow("5 signs, cell 0 then cell 0") << 5 << "d0 d0" << QList<int>{1, 2} << QList<int>{3, 4, 5} << 3
                                                 << 0 << 0;

    // after a move, or a deletion before, the position values point elsewhere;
    // the sign the cell shows goes all the same
    QTest::newRow("15 moved left twice, cell 4") << 15 << "L L d4" << QList<int>{6}
                                                 << QList<int>{5, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 12 << 42 << 12;
    // The move brings signs 1 to 12 into view, which puts sign 12 in cell 11. Afterwards the
    // offset of 6 characters skips two signs and the cells start with sign 3.
    QTest::newRow("13 moved left, cell 11") << 13 << "L d11" << QList<int>{12}
                                            << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 13} << 11 << 36 << 6;
    // After the first deletion the cells start with sign 8, so cell 5 now holds sign 13 and the
    // second deletion takes that one.
    QTest::newRow("20 signs, cell 5 twice") << 20 << "d5 d5" << QList<int>{14, 13}
                                            << QList<int>{6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 20} << 18 << 45 << 15;
    // At the start of the line cell 4 holds sign 5. The deletion then jumps to the line's end: an
    // offset of 21 skips the seven signs 1 to 4 and 6 to 8, and the cells show 9 to 20.
    QTest::newRow("20 at the start, cell 4") << 20 << "S d4" << QList<int>{5}
                                             << QList<int>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20} << 11 << 51 << 21;
}

void TestEditing::deletion()
{
    QFETCH(int, typed);
    QFETCH(QString, script);
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, cells);
    QFETCH(int, cursore);
    QFETCH(int, posinserimento);
    QFETCH(int, offsetdisplay);

    L f;
    f.type(typed);
    f.run(script);
    QCOMPARE(f.m.lineadisplay, lineWithout(typed, removed));
    QCOMPARE(f.shown(), L::cells(cells));
    QCOMPARE(int(f.m.cursore), cursore);
    QCOMPARE(int(f.m.posinserimento), posinserimento);
    QCOMPARE(int(f.m.offsetdisplay), offsetdisplay);
    // A deletion leaves no border on any cell and ends the selection, so marks, raised cell and
    // button are all reset.
    QCOMPARE(f.borders(), QList<int>{});
    QCOMPARE(f.raised(), QList<int>{});
    QCOMPARE(marksOf(f.m), marks(-1));
    QVERIFY(!f.line.command1Enabled());
    QCOMPARE(f.beeps, 0);
}

void TestEditing::deletionOfNoSignOfTheLine_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("hit");      // a search hit drawn over cells 0 to 2 first
    QTest::addColumn<int>("signs");     // signs 1..n left on the line
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("cursore");
    QTest::addColumn<int>("posinserimento");

    // A clear keeps the selection, so the delete button still works on an empty line. No sign
    // goes, but the position values step as in a real deletion: cursore from 0 to 255, because it
    // is a byte, and posinserimento from 0 to -6.
    QTest::newRow("selection from before a clear") << "s3 C D" << false << 0 << L::cells({}) << 255 << -6;
    // The undo leaves cursore at 12 and posinserimento at 9. The deletion lowers them by 1 and 6,
    // to 11 and 3, and the four signs stay.
    QTest::newRow("selection from before an undo") << "s4 U D" << false << 4 << L::window(1, 4) << 11 << 3;
    QTest::newRow("a search hit") << "s1 D" << true << 5 << L::window(1, 5) << 4 << 6;
}

void TestEditing::deletionOfNoSignOfTheLine()
{
    QFETCH(QString, script);
    QFETCH(bool, hit);
    QFETCH(int, signs);
    QFETCH(QStringList, cells);
    QFETCH(int, cursore);
    QFETCH(int, posinserimento);

    L f;
    f.type(5);
    // Signs 30 to 32 are drawn straight on the display, so cell 1 shows a sign the line does not
    // have there. The deletion must leave the line whole, and the cells show it again afterwards.
    if (hit) {
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.display.show(i, f.m.dirgeroglifici, L::sign(30 + i)));
    }
    f.run(script);
    QCOMPARE(f.m.lineadisplay, L::codes(1, signs));
    QCOMPARE(f.shown(), cells);
    QCOMPARE(int(f.m.cursore), cursore);
    QCOMPARE(int(f.m.posinserimento), posinserimento);
    QCOMPARE(f.raised(), QList<int>{});
    QCOMPARE(marksOf(f.m), marks(-1));
    QVERIFY(!f.line.command1Enabled());
}

void TestEditing::clear_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("schedeaperte");
    QTest::addColumn<int>("modeAfter");
    QTest::addColumn<int>("cardsShown");

    QTest::newRow("mode 6 returns to mode 1") << 6 << false << 1 << 0;
    QTest::newRow("mode 3 stays") << 3 << false << 3 << 0;
    // The callback for the cards window must run exactly once when schedeaperte is set, and not at
    // all otherwise.
    QTest::newRow("cards window open") << 1 << true << 1 << 1;
    QTest::newRow("mode 6, cards window open") << 6 << true << 1 << 1;
}

void TestEditing::clear()
{
    QFETCH(int, mode);
    QFETCH(bool, schedeaperte);
    QFETCH(int, modeAfter);
    QFETCH(int, cardsShown);

    L f;
    f.type(15);
    // The move and the selection give the clear something to reset and something to leave alone.
    f.run("L s4");
    f.m.modoricerca = uint8_t(mode);
    f.m.schedeaperte = schedeaperte;
    // The menu is set by hand to agree with the mode, since the test writes modoricerca directly
    // and not through a menu click.
    if (mode == 6) {
        f.menu.mancante = true;
        f.menu.mancanteEnabled = true;
    } else {
        f.menu.checkOnly(uint8_t(mode));
    }
    f.menu.Label1 = QStringLiteral("etichetta");
    // A copy taken before the click shows that the menu entries stay as they were in modes other
    // than 6.
    const shared::SearchMenu before = f.menu;

    f.line.Command10_Click();
    QCOMPARE(f.m.lineadisplay, QString());
    QCOMPARE(f.shown(), L::cells({}));
    QCOMPARE(f.borders(), QList<int>{0});
    QCOMPARE(int(f.m.cursore), 0);
    QCOMPARE(int(f.m.posinserimento), 0);
    QCOMPARE(int(f.m.offsetdisplay), 0);
    QCOMPARE(int(f.m.modoricerca), modeAfter);
    QCOMPARE(f.cardsShown, cardsShown);
    if (mode == 6) {
        QVERIFY(f.menu.Uguale);
        QVERIFY(!f.menu.traduci && !f.menu.Cerca && !f.menu.inizia && !f.menu.finisce && !f.menu.mancante);
        QVERIFY(!f.menu.mancanteEnabled);
    } else {
        QCOMPARE(f.menu.Uguale, before.Uguale);
        QCOMPARE(f.menu.Cerca, before.Cerca);
    }
    QCOMPARE(f.menu.Label1, QStringLiteral("etichetta"));
    // the selection stays, the raised cell with it
    QVERIFY(f.line.command1Enabled());
    QCOMPARE(marksOf(f.m), marks(4));
    QCOMPARE(f.raised(), QList<int>{4});
    // The return to mode 1 changes the running state only; it must not be saved in the settings
    // file.
    QVERIFY(!f.install.exists(QStringLiteral("settaggi/conf.cfg")));
}

void TestEditing::undo_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("line"); // the line of the last insertion's snapshot
    QTest::addColumn<int>("posinserimento");
    QTest::addColumn<int>("offsetdisplay");

    // The snapshot holds the line as it was before the last insertion, here two signs. The
    // position is that of the second sign, one sign or 3 characters in.
    QTest::newRow("after a01 a02 a03") << 3 << "U" << L::codes(1, 2) << 3 << 0;
    // There is one snapshot and undoing does not use it up, so a second undo restores the same two
    // signs.
    QTest::newRow("a second undo") << 3 << "U U" << L::codes(1, 2) << 3 << 0;
    QTest::newRow("snapshot over 12 signs") << 15 << "L L U" << L::codes(1, 14) << 39 << 0;
    // A deletion writes no snapshot. Undo goes back to before the fifth sign was typed, so sign 5
    // is gone and the deleted sign 3 returns.
    QTest::newRow("after a deletion") << 5 << "d2 U" << L::codes(1, 4) << 9 << 0;
    QTest::newRow("after a clear") << 5 << "C U" << L::codes(1, 4) << 9 << 0;
    QTest::newRow("offset kept from the snapshot") << 20 << "d5 I U" << lineWithout(20, {14}) << 51 << 21;
}

void TestEditing::undo()
{
    QFETCH(int, typed);
    QFETCH(QString, script);
    QFETCH(QString, line);
    QFETCH(int, posinserimento);
    QFETCH(int, offsetdisplay);

    L f;
    f.type(typed);
    // Gives the undo a mode to leave: afterwards the mode must be terminepresente and the menu
    // must agree.
    f.m.modoricerca = shared::geroglificomancante;
    f.menu.mancante = true;
    f.menu.mancanteEnabled = true;
    f.run(script);
    QCOMPARE(f.m.lineadisplay, line);
    QCOMPARE(int(f.m.modoricerca), int(shared::terminepresente));
    QVERIFY(f.menu.Uguale && !f.menu.mancante && !f.menu.mancanteEnabled);
    QStringList cells(12, QString());
    // The cells are filled from the line's first sign even when the restored offset is not 0. Cell
    // 2, for instance, takes characters 6 to 8.
    for (int i = 0; i < 12 && 3 * i < line.size(); ++i)
        cells[i] = line.mid(3 * i, 3);
    QCOMPARE(f.shown(), cells);
    QCOMPARE(f.borders(), QList<int>{0});
    // The undo sets cursore to 12 whatever the length of the line, even with just two signs on it.
    QCOMPARE(int(f.m.cursore), 12);
    QCOMPARE(int(f.m.posinserimento), posinserimento);
    QCOMPARE(int(f.m.offsetdisplay), offsetdisplay);
    QCOMPARE(f.beeps, 0);
}

void TestEditing::unusableSnapshotChangesNothing_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    // A usable snapshot has five fields: the heading, the line, cursore, the offset and the
    // position. This row lacks the last two and the next row the last one.
    QTest::newRow("three fields") << true << QByteArray("file undo\r\na01a02\r\n 2 \r\n");
    QTest::newRow("four fields") << true << QByteArray("file undo\r\na01a02\r\n 2 \r\n 0 \r\n");
    QTest::newRow("x for cursore") << true << QByteArray("file undo\r\na01a02\r\nx\r\n 0 \r\n 6 \r\n");
    // 256 is one more than the byte cursore can hold. In the next row 40000 exceeds 32767, the
    // limit of a signed 16-bit offset.
    QTest::newRow("cursore 256") << true << QByteArray("file undo\r\na01a02\r\n 256 \r\n 0 \r\n 6 \r\n");
    QTest::newRow("offset past 16 bits") << true << QByteArray("file undo\r\na01a02\r\n 2 \r\n 40000 \r\n 6 \r\n");
    // The first four fields are good here, so the test fails if they are applied before the fifth
    // has been checked.
    QTest::newRow("empty position") << true << QByteArray("file undo\r\na01a02\r\n 2 \r\n 0 \r\n\r\n");
}

void TestEditing::unusableSnapshotChangesNothing()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);

    L f;
    f.type(15);
    f.run("L s2");
    f.m.modoricerca = shared::geroglificomancante;
    f.menu.mancante = true;
    f.menu.mancanteEnabled = true;
    // Typing has already written an Undo.dat, so the "missing" row must delete it, and the check
    // on the removal proves it was there. The other rows overwrite it.
    if (present)
        f.install.write(QStringLiteral("Undo.dat"), bytes);
    else
        QVERIFY(QFile::remove(f.install.host(QStringLiteral("Undo.dat"))));

    // Taken after the move and the selection, directly before the undo, so a difference found
    // later is the undo's doing.
    const QStringList cells = f.shown();
    const QList<int> borders = f.borders();
    const QString line = f.m.lineadisplay;
    const int cursore = f.m.cursore, pos = f.m.posinserimento, offset = f.m.offsetdisplay;

    f.line.undo_Click();
    // A refused undo is reported by a single beep. Line, cells, positions, mode, menu and the
    // raised cell 2 must all be as before.
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.shown(), cells);
    QCOMPARE(f.borders(), borders);
    QCOMPARE(f.m.lineadisplay, line);
    QCOMPARE(int(f.m.cursore), cursore);
    QCOMPARE(int(f.m.posinserimento), pos);
    QCOMPARE(int(f.m.offsetdisplay), offset);
    QCOMPARE(int(f.m.modoricerca), int(shared::geroglificomancante));
    QVERIFY(f.menu.mancante && f.menu.mancanteEnabled && !f.menu.Uguale);
    QCOMPARE(f.raised(), QList<int>{2});
}

QTEST_GUILESS_MAIN(TestEditing)
#include "tst_editing.moc"
