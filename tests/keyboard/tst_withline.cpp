/*
 * Presses keys into the real sign line, set up on the demo install, and compares the line, the
 * cells of the display and the Undo.dat left by the last press. The snapshot holds the state
 * before that press: the line, cursore, the offset and the position.
 */
#include "keyboardrig.h"
#include "platform/beep.h"

#include <QTest>

// Keys pressed into the real sign line: what the insertion receives shows in Undo.dat.
class TestWithLine : public QObject
{
    Q_OBJECT

private slots:
    void keysIntoLine_data();
    void keysIntoLine();
};

void TestWithLine::keysIntoLine_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("missing"); // a picture taken out of the sign folder
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cursore");
    QTest::addColumn<QByteArray>("undo");
    QTest::addColumn<int>("beeps");
    QTest::newRow("first key") << 1 << "" << QList<int>{0} << "a01" << 1
                               << QByteArray("file undo\r\n\r\n 0 \r\n 0 \r\n 0 \r\n") << 0;
    QTest::newRow("third key") << 1 << "" << QList<int>{0, 1, 2} << "a01a02a03" << 3
                               << QByteArray("file undo\r\na01a02\r\n 2 \r\n 0 \r\n 6 \r\n") << 0;
    QTest::newRow("key of the missing picture") << 3 << "c11" << QList<int>{0, 10} << "c01" << 1
                                                << QByteArray("file undo\r\nc01\r\n 1 \r\n 0 \r\n 3 \r\n") << 0;
    // With c11 missing the load stops there, so key 11 has no code. The press beeps and adds
    // nothing, yet Undo.dat is already written with position 3.
    QTest::newRow("blank key of a group never loaded") << 3 << "c11" << QList<int>{0, 11} << "c01" << 1
                                                       << QByteArray("file undo\r\nc01\r\n 1 \r\n 0 \r\n 3 \r\n") << 1;
}

void TestWithLine::keysIntoLine()
{
    QFETCH(int, group);
    QFETCH(QString, missing);
    QFETCH(QList<int>, keys);
    QFETCH(QString, line);
    QFETCH(int, cursore);
    QFETCH(QByteArray, undo);
    QFETCH(int, beeps);
    int beeped = 0;
    // The handler outlives this call unless it is cleared, and it refers to a local counter. It is
    // therefore removed before the first QCOMPARE, which could return early.
    platform::setBeepHandler([&beeped] { ++beeped; });
    KeyboardRig rig(KeyboardRig::Setup::RealLineOnDemo);
    // The picture has to go before the group is loaded, because the load is what stops at the
    // missing one.
    if (!missing.isEmpty())
        rig.removePicture(missing);
    rig.kb.setHScroll1(group);
    for (int key : keys)
        rig.kb.tasto_Click(key);
    platform::setBeepHandler({});
    QCOMPARE(rig.m.lineadisplay, line);
    QCOMPARE(int(rig.m.cursore), cursore);
    QCOMPARE(rig.install.read(QStringLiteral("Undo.dat")), undo);
    QCOMPARE(beeped, beeps);
    // Cells count from 0, so the newest sign is at cursore - 1, and its code is the last three
    // characters of the line.
    QCOMPARE(rig.display.cell(cursore - 1).code, line.right(3));
    QVERIFY(rig.display.cell(cursore - 1).border);
    QVERIFY(!rig.display.hasPicture(cursore));
}

QTEST_GUILESS_MAIN(TestWithLine)
#include "tst_withline.moc"
