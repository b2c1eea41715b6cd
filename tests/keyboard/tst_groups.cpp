#include "keyboard/groups.h"
#include "keyboardrig.h"
#include "platform/busypointer.h"

#include <QTest>

// Choosing a group with the letter box or the scroll bar, and what a load leaves on the keys.
class TestGroups : public QObject
{
    Q_OBJECT

private slots:
    void letterBox_data();
    void letterBox();
    void loadsPerKeyPress_data();
    void loadsPerKeyPress();
    void scrollBar_data();
    void scrollBar();
    void keyCodes_data();
    void keyCodes();
    void missingPicture_data();
    void missingPicture();
};

namespace {

// The keys show group g whole, and its column of the key table is written.
void verifyGroupShown(const KeyboardRig &rig, int g)
{
    for (int k = 0; k < keyboard::keyCount; ++k) {
        const QString code = keyboard::keyCode(g, k);
        QCOMPARE(rig.keys[k].code, code);
        QVERIFY(!rig.keys[k].picture.isNull());
        QCOMPARE(rig.m.tabellatasti[g][k], code);
    }
}

} // namespace

void TestGroups::letterBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("shown");
    QTest::newRow("c") << "c" << 3 << "C";
    QTest::newRow("j") << "j" << 10 << "L";
    QTest::newRow("k") << "k" << 10 << "L";
    QTest::newRow("q") << "q" << 1 << "A";
    QTest::newRow("z") << "z" << 1 << "A";
    QTest::newRow("7") << "7" << 1 << "A";
    QTest::newRow("a grave") << QString::fromUtf8("à") << 1 << "A";
    QTest::newRow("dotless i, whose capital is I") << QString::fromUtf8("ı") << 1 << "A";
    QTest::newRow("@ below A") << "@" << 1 << "A";
    QTest::newRow("P") << "P" << 14 << "P";
    QTest::newRow("first of several") << "mano" << 11 << "M";
    QTest::newRow("empty box") << "" << 1 << "A";
}

void TestGroups::letterBox()
{
    QFETCH(QString, typed);
    QFETCH(int, group);
    QFETCH(QString, shown);
    KeyboardRig rig;
    rig.kb.setHScroll1(5); // group e, so that every row changes group
    rig.kb.setText1(typed);
    rig.kb.Text1_KeyPress(13);
    QCOMPARE(int(rig.m.gruppo), group);
    QCOMPARE(rig.kb.text1(), shown);
    QCOMPARE(rig.kb.hscroll1(), group);
    verifyGroupShown(rig, group);
}

void TestGroups::loadsPerKeyPress_data()
{
    QTest::addColumn<int>("scroll");     // the scroll bar's value before
    QTest::addColumn<int>("gruppo");     // the group before (a re-run of the start-up sets 1)
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("loads");
    QTest::addColumn<int>("groupAfter");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("Enter, new group: loaded twice") << 1 << 1 << "c" << 13 << 106 << 3 << "C";
    QTest::newRow("Enter, same group: once") << 3 << 3 << "c" << 13 << 53 << 3 << "C";
    QTest::newRow("other key: nothing") << 3 << 3 << "c" << int('x') << 0 << 3 << "c";
    QTest::newRow("other key after a re-run: back to A") << 3 << 1 << "C" << int('x') << 53 << 1 << "A";
    QTest::newRow("Enter after a re-run: scroll bar already there") << 3 << 1 << "C" << 13 << 53 << 3 << "C";
}

void TestGroups::loadsPerKeyPress()
{
    QFETCH(int, scroll);
    QFETCH(int, gruppo);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, loads);
    QFETCH(int, groupAfter);
    QFETCH(QString, textAfter);
    KeyboardRig rig;
    rig.kb.setHScroll1(scroll);
    rig.m.gruppo = uint8_t(gruppo);
    rig.kb.setText1(typed);
    rig.resetLoads();
    rig.kb.Text1_KeyPress(key);
    QCOMPARE(rig.loads, loads);
    QCOMPARE(rig.loadsWithoutHourglass, 0);
    QCOMPARE(platform::BusyPointer::depth(), 0);
    QCOMPARE(int(rig.m.gruppo), groupAfter);
    QCOMPARE(rig.kb.hscroll1(), groupAfter);
    QCOMPARE(rig.kb.text1(), textAfter);
}

void TestGroups::scrollBar_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("letter");
    QTest::newRow("2") << 2 << "B";
    QTest::newRow("9") << 9 << "I";
    QTest::newRow("10") << 10 << "L";
    QTest::newRow("14") << 14 << "P";
}

void TestGroups::scrollBar()
{
    QFETCH(int, value);
    QFETCH(QString, letter);
    KeyboardRig rig;
    // dragging moves only the letter
    rig.kb.HScroll1_Scroll(value);
    QCOMPARE(rig.kb.text1(), letter);
    QCOMPARE(int(rig.m.gruppo), 1);
    QCOMPARE(rig.kb.hscroll1(), 1);
    QCOMPARE(rig.loads, 0);
    verifyGroupShown(rig, 1);
    // the value changes when the thumb is let go
    rig.kb.setHScroll1(value);
    QCOMPARE(int(rig.m.gruppo), value);
    QCOMPARE(rig.kb.text1(), letter);
    QCOMPARE(rig.loads, 53);
    QCOMPARE(rig.loadsWithoutHourglass, 0);
    verifyGroupShown(rig, value);
    // the same value again is no change
    rig.kb.setHScroll1(value);
    QCOMPARE(rig.loads, 53);
}

void TestGroups::keyCodes_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("code");
    QTest::newRow("a01") << 1 << 0 << "a01";
    QTest::newRow("a09") << 1 << 8 << "a09";
    QTest::newRow("a10") << 1 << 9 << "a10";
    QTest::newRow("l01") << 10 << 0 << "l01";
    QTest::newRow("p47") << 14 << 46 << "p47";
    QTest::newRow("p53") << 14 << 52 << "p53";
}

void TestGroups::keyCodes()
{
    QFETCH(int, group);
    QFETCH(int, key);
    QFETCH(QString, code);
    KeyboardRig rig;
    rig.kb.setHScroll1(group);
    QCOMPARE(rig.keys[key].code, code);
    QCOMPARE(rig.m.tabellatasti[group][key], code);
    if (code == QLatin1String("p47"))
        rig.dialogs.answerOk();
    rig.kb.tasto_Click(key);
    QCOMPARE(rig.m.codicecorrente, code);
    QCOMPARE(rig.texts.statusCodice, QStringLiteral("Codice: ") + code);
    QCOMPARE(rig.inserted.size(), 1);
    QCOMPARE(rig.inserted[0].code, code);
}

void TestGroups::missingPicture_data()
{
    QTest::addColumn<int>("missing");      // the key whose picture is missing
    QTest::addColumn<bool>("loadedBefore"); // group c was loaded whole earlier
    QTest::newRow("key 10, group never loaded") << 10 << false;
    QTest::newRow("key 10, group loaded before") << 10 << true;
    QTest::newRow("key 0, group never loaded") << 0 << false;
}

void TestGroups::missingPicture()
{
    QFETCH(int, missing);
    QFETCH(bool, loadedBefore);
    KeyboardRig rig;
    if (loadedBefore) {
        rig.kb.setHScroll1(3);
        rig.kb.setHScroll1(1);
    }
    rig.removePicture(keyboard::keyCode(3, missing));
    rig.resetLoads();
    rig.kb.setHScroll1(3);
    QCOMPARE(rig.loads, missing + 1); // the pictures after the missing one are not tried
    QCOMPARE(platform::BusyPointer::depth(), 0);
    for (int k = 0; k < keyboard::keyCount; ++k) {
        const QString code = keyboard::keyCode(3, k);
        // the keys of group a were cleared before the load
        QCOMPARE(rig.keys[k].picture.isNull(), k >= missing);
        QCOMPARE(rig.keys[k].code, k < missing ? code : QString());
        const bool written = k <= missing || loadedBefore;
        QCOMPARE(rig.m.tabellatasti[3][k], written ? code : QString());
    }
    // the blank key of the missing picture still hands its code
    rig.kb.tasto_Click(missing);
    QCOMPARE(rig.inserted.last().code, keyboard::keyCode(3, missing));
    // a later blank key hands what an earlier load left, or nothing
    const QString later = loadedBefore ? keyboard::keyCode(3, missing + 1) : QString();
    rig.kb.tasto_Click(missing + 1);
    QCOMPARE(rig.inserted.last().code, later);
    QCOMPARE(rig.texts.statusCodice, QStringLiteral("Codice: ") + later);
}

QTEST_GUILESS_MAIN(TestGroups)
#include "tst_groups.moc"
