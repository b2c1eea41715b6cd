/*
 * Presses keys on a LineFixture and compares the cells, the line, cursore, the borders, the beeps
 * and Undo.dat with the expected state. A key press saves the line to Undo.dat before its sign
 * goes in. Below twelve signs a code takes the next cell; from twelve on it is appended and the
 * last twelve signs are shown. A failed save must block the undo but not the insertion. alfa works
 * differently: it lays a whole text over the cells, starting at cell 0.
 */
#include "filesizelimit.h"
#include "linefixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

// Insertion into the line, its undo snapshot, and alfa.
class TestInsertion : public QObject
{
    Q_OBJECT

private slots:
    void snapshot_data();
    void snapshot();
    void insertion_data();
    void insertion();
    void emptiedDisplayRefillsFromCellZero();
    void missingPictureKeepsWhatTheCellShowed();
    void unwritableSnapshot_data();
    void unwritableSnapshot();
    void alfa_data();
    void alfa();
};

using L = LineFixture;

void TestInsertion::snapshot_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("offsetdisplay");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("first key") << 0 << "a01" << 0
                               << QByteArray("file undo\r\n\r\n\x20\x30\x20\r\n\x20\x30\x20\r\n\x20\x30\x20\r\n");
    QTest::newRow("third key") << 2 << "a03" << 0
                               << QByteArray("file undo\r\na01a02\r\n\x20\x32\x20\r\n\x20\x30\x20\r\n\x20\x36\x20\r\n");
    // The snapshot is written whether or not the code can be inserted, so an empty code, or one
    // without a picture as in the next row, still replaces the file.
    QTest::newRow("empty code beeps after writing") << 2 << "" << 0
                               << QByteArray("file undo\r\na01a02\r\n 2 \r\n 0 \r\n 6 \r\n");
    QTest::newRow("picture missing") << 1 << "z99" << 0 << QByteArray("file undo\r\na01\r\n 1 \r\n 0 \r\n 3 \r\n");
    QTest::newRow("past twelve with an offset") << 13 << "a14" << 21
                               << QByteArray("file undo\r\n" + L::codes(1, 13).toLatin1() + "\r\n 13 \r\n 21 \r\n 39 \r\n");
}

void TestInsertion::snapshot()
{
    QFETCH(int, typed);
    QFETCH(QString, code);
    QFETCH(int, offsetdisplay);
    QFETCH(QByteArray, bytes);

    L f;
    f.type(typed);
    // Set by hand after the typing, so that the row with 21 shows offsetdisplay reaching the
    // second number of the file; the third is three per sign, 39 for 13.
    f.m.offsetdisplay = int16_t(offsetdisplay);
    f.press(code);
    QCOMPARE(f.install.read(QStringLiteral("Undo.dat")), bytes);
}

void TestInsertion::insertion_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cursore");
    QTest::addColumn<QList<int>>("borders");
    QTest::addColumn<int>("beeps");

    QTest::newRow("first key") << 0 << "a01" << L::window(1, 1) << "a01" << 1 << QList<int>{0} << 0;
    QTest::newRow("twelfth key") << 11 << "a12" << L::window(1, 12) << L::codes(1, 12) << 12 << QList<int>{11} << 0;
    QTest::newRow("thirteenth key") << 12 << "a13" << L::window(2, 13) << L::codes(1, 13) << 13 << QList<int>{11} << 0;
    // Below twelve a double code is refused like z99 further down: cells, line and cursore stay as
    // they were, and there is no beep.
    QTest::newRow("six characters below twelve") << 3 << L::codes(4, 5) << L::window(1, 3) << L::codes(1, 3) << 3
                                                 << QList<int>{2} << 0;
    // At twelve a double code is accepted: the line grows by two signs to 14, but cursore goes up
    // by one, to 13.
    QTest::newRow("six characters at twelve") << 12 << L::codes(13, 14) << L::window(3, 14) << L::codes(1, 14) << 13
                                              << QList<int>{11} << 0;
    QTest::newRow("empty code") << 3 << "" << L::window(1, 3) << L::codes(1, 3) << 3 << QList<int>{2} << 1;
    QTest::newRow("picture missing below twelve") << 3 << "z99" << L::window(1, 3) << L::codes(1, 3) << 3
                                                  << QList<int>{2} << 0;
    // Past twelve a missing picture no longer stops the code: z99 joins the line and cursore goes
    // to 13, while cell 11 has nothing to show.
    QTest::newRow("picture missing past twelve: that cell stays empty")
        << 12 << "z99" << (L::window(2, 12).mid(0, 11) << QString()) << L::codes(1, 12) + "z99" << 13
        << QList<int>{11} << 0;
}

void TestInsertion::insertion()
{
    QFETCH(int, typed);
    QFETCH(QString, code);
    QFETCH(QStringList, cells);
    QFETCH(QString, line);
    QFETCH(int, cursore);
    QFETCH(QList<int>, borders);
    QFETCH(int, beeps);

    L f;
    f.type(typed);
    // Read before the press, as the base of the expected position once eleven signs are typed: 33
    // after twelve keys becomes 36 with the thirteenth.
    const int16_t pos = f.m.posinserimento;
    f.press(code);
    QCOMPARE(f.shown(), cells);
    QCOMPARE(f.m.lineadisplay, line);
    QCOMPARE(int(f.m.cursore), cursore);
    QCOMPARE(f.borders(), borders);
    QCOMPARE(f.beeps, beeps);
    // the insertion never moves the position; only the key press does
    QCOMPARE(f.m.posinserimento, typed < 11 ? int16_t(3 * typed) : int16_t(pos + 3));
    QCOMPARE(f.tooltips(), QStringList(12, QString()));
}

void TestInsertion::emptiedDisplayRefillsFromCellZero()
{
    L f;
    f.type(15);
    f.display.clearAll();
    f.press(L::sign(16));
    // The line keeps all sixteen signs, but the emptied display starts over: a16 lands in cell 0
    // and cursore becomes 1.
    QCOMPARE(f.shown(), L::window(16, 16));
    QCOMPARE(int(f.m.cursore), 1);
    QCOMPARE(f.m.lineadisplay, L::codes(1, 16));
}

void TestInsertion::missingPictureKeepsWhatTheCellShowed()
{
    L f;
    f.type(3);
    // a search hit drawn over cells 0 to 4 leaves cursore at 3
    for (int i = 0; i < 5; ++i)
        QVERIFY(f.display.show(i, f.m.dirgeroglifici, L::sign(30 + i)));
    // A fourth sign would go to cell 3, which now shows sign 33: with no picture to draw, that
    // cell keeps 33 rather than being emptied.
    f.press(QStringLiteral("z99"));
    QCOMPARE(f.shown(), L::window(30, 34));
    QCOMPARE(f.m.lineadisplay, L::codes(1, 3));
    QCOMPARE(int(f.m.cursore), 3);
    QCOMPARE(f.borders(), QList<int>{2});
}

void TestInsertion::unwritableSnapshot_data()
{
    QTest::addColumn<bool>("folder"); // a folder in the snapshot's place, else a file-size limit
    QTest::newRow("Undo.dat a folder") << true;
    QTest::newRow("file-size limit") << false;
}

void TestInsertion::unwritableSnapshot()
{
    QFETCH(bool, folder);
    L f;
    const QString undoDat = f.install.host(QStringLiteral("Undo.dat"));
    // the snapshot of an earlier run
    f.install.write(QStringLiteral("Undo.dat"), "file undo\r\nl40h11o46\r\n 3 \r\n 0 \r\n 6 \r\n");
    // QFile::remove needs a file in that place, so each call relies on a snapshot written before
    // it: the one above, then the one saved by the first press of sign 4. The folder then stops a
    // write to the same path.
    auto unwritable = [&] { return folder && QFile::remove(undoDat) && QDir().mkpath(undoDat); };
    if (folder)
        QVERIFY(unwritable());
    f.dialogs.answerOk();
    {
        // Engaged only in the row without a folder; leaving the block lifts the limit before the
        // undo and the next press.
        std::optional<FileSizeLimit> limit;
        if (!folder)
            limit.emplace(8);
        f.type(3);
    }
    // the insertion goes ahead, and the user learns once that undo cannot follow it
    QCOMPARE(f.shown(), L::window(1, 3));
    QCOMPARE(f.m.lineadisplay, L::codes(1, 3));
    QCOMPARE(int(f.m.cursore), 3);
    QCOMPARE(f.dialogs.texts(), QStringList{"Impossibile scrivere il file C:\\programmi\\Sabrel\\Undo.dat: Undo non "
                                            "potrà ripristinare la frase finché il file non potrà essere scritto."});
    QCOMPARE(f.dialogs.titles(), QStringList{"ATTENZIONE"});
    QCOMPARE(f.dialogs.boxes().first().icon, platform::Icon::Exclamation);
    // no undo to a line older than the last insertion
    f.line.undo_Click();
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.m.lineadisplay, L::codes(1, 3));
    QCOMPARE(f.shown(), L::window(1, 3));

    // written again, the snapshot is good again
    if (folder)
        QVERIFY(QDir(undoDat).removeRecursively());
    // This write succeeds and saves a01a02a03, so the undo has a line to return to and adds no
    // beep.
    f.press(L::sign(4));
    f.line.undo_Click();
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.m.lineadisplay, L::codes(1, 3));

    // a later failure is not told again, and undo refuses once more
    {
        std::optional<FileSizeLimit> limit;
        if (folder)
            QVERIFY(unwritable());
        else
            limit.emplace(8);
        f.press(L::sign(4));
    }
    // No answer was queued for this failure, and the titles still hold just the one from the
    // first.
    QCOMPARE(f.dialogs.shown(), QStringLiteral("ATTENZIONE"));
    f.line.undo_Click();
    QCOMPARE(f.beeps, 2);
    QCOMPARE(f.m.lineadisplay, L::codes(1, 3) + L::sign(4));
}

void TestInsertion::alfa_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("codes");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("cursore");
    QTest::addColumn<int>("missing"); // a sign whose picture is taken away first, 0 for none

    QTest::newRow("5 codes") << 0 << 5 << L::window(1, 5) << 5 << 0;
    // Two of the fourteen codes find no cell, so cursore stops at 12.
    QTest::newRow("14 codes") << 0 << 14 << L::window(1, 12) << 12 << 0;
    // alfa does not empty the cells: those past its codes keep what they showed
    QTest::newRow("5 codes over 8 shown") << 8 << 5 << L::cells({1, 2, 3, 4, 5, 6, 7, 8}) << 5 << 0;
    // Sign 3 loses its picture after it was typed, so alfa empties cell 2 instead of keeping a03
    // there, yet still counts it: cursore is 5.
    QTest::newRow("5 codes over 8 shown, one missing") << 8 << 5 << L::cells({1, 2, 0, 4, 5, 6, 7, 8}) << 5 << 3;
}

void TestInsertion::alfa()
{
    QFETCH(int, typed);
    QFETCH(int, codes);
    QFETCH(QStringList, cells);
    QFETCH(int, cursore);
    QFETCH(int, missing);

    L f;
    f.type(typed);
    if (missing)
        f.removePicture(L::sign(missing));
    const QList<int> borders = f.borders();
    const int16_t pos = f.m.posinserimento;
    QString text = L::codes(1, codes);
    // alfa empties the string it is given, so the line gets its own copy first and must come out
    // whole.
    f.m.lineadisplay = text;
    f.line.alfa(text);
    QVERIFY(text.isEmpty());
    QCOMPARE(f.shown(), cells);
    QCOMPARE(int(f.m.cursore), cursore);
    QCOMPARE(f.m.lineadisplay, L::codes(1, codes));
    QCOMPARE(f.m.posinserimento, pos);
    QCOMPARE(f.borders(), borders);
}

QTEST_GUILESS_MAIN(TestInsertion)
#include "tst_insertion.moc"
