#include "form1rig.h"
#include "ui/picturebox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

// The keyboard through the real controls of Form1 on a copy of the demo install.
class TestForm1Keys : public QObject
{
    Q_OBJECT

private slots:
    void groupsAndKeys();
    void keysIntoUndo();
    void tabOnlyMovesFocus();
};

namespace {

// The keys name the signs of the group with this code letter.
void verifyKeysShow(const app::Form1 &form1, QChar letter)
{
    for (int k = 0; k < 53; ++k) {
        const QString code = letter + QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        QCOMPARE(form1.tasto[k]->accessibleName(), code);
        QVERIFY(!form1.tasto[k]->icon().isNull());
    }
}

} // namespace

void TestForm1Keys::groupsAndKeys()
{
    Form1Rig rig;
    QVERIFY(rig.started());
    TestInstall &install = rig.install;
    ScriptedDialogs &dialogs = rig.dialogs;
    app::Nemtaro &n = rig.n;
    app::Form1 &form1 = n.form1();
    verifyKeysShow(form1, QLatin1Char('a'));

    // a letter typed over the box's letter, then Enter
    form1.Text1->setFocus();
    form1.Text1->selectAll();
    QTest::keyClick(form1.Text1, 'c');
    QCOMPARE(form1.Text1->text(), QStringLiteral("c"));
    verifyKeysShow(form1, QLatin1Char('a'));
    QTest::keyClick(form1.Text1, Qt::Key_Return);
    QCOMPARE(form1.Text1->text(), QStringLiteral("C"));
    QCOMPARE(form1.HScroll1->value(), 3);
    verifyKeysShow(form1, QLatin1Char('c'));

    // dragging the thumb moves only the letter; letting it go loads the group
    form1.HScroll1->setSliderDown(true);
    form1.HScroll1->setSliderPosition(12);
    QCOMPARE(form1.Text1->text(), QStringLiteral("N"));
    verifyKeysShow(form1, QLatin1Char('c'));
    form1.HScroll1->setSliderDown(false);
    QCOMPARE(form1.HScroll1->value(), 12);
    QCOMPARE(int(n.modulo1.gruppo), 12);
    verifyKeysShow(form1, QLatin1Char('n'));
    form1.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(form1.Text1->text(), QStringLiteral("O"));
    verifyKeysShow(form1, QLatin1Char('o'));

    QTest::mouseClick(form1.tasto[4], Qt::LeftButton);
    QCOMPARE(form1.Panel[2]->text(), QStringLiteral("Codice: o05"));

    // the missing sign switches the search menu; its code and the new mode
    // stand on Form1 while its box is up
    form1.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    verifyKeysShow(form1, QLatin1Char('p'));
    dialogs.watch = [&form1] {
        return QStringList{form1.Panel[2]->text(),
                           form1.action(QStringLiteral("mancante"))->isChecked() ? "mancante" : "-"};
    };
    dialogs.answerOk();
    QTest::mouseClick(form1.tasto[46], Qt::LeftButton);
    QCOMPARE(dialogs.titles(), QStringList{QStringLiteral("Informazione")});
    QCOMPARE(dialogs.seen, (QList<QStringList>{{"Codice: p47", "mancante"}}));
    QCOMPARE(form1.Panel[2]->text(), QStringLiteral("Codice: p47"));
    QVERIFY(form1.action(QStringLiteral("mancante"))->isEnabled());
    QVERIFY(form1.action(QStringLiteral("mancante"))->isChecked());
    QVERIFY(!form1.action(QStringLiteral("Uguale"))->isChecked());
    QCOMPARE(install.read(QStringLiteral("settaggi/conf.cfg")), QByteArray(" 1 \r\n"));

    // in that mode the sign is refused, its code shown under the refusal
    QTest::mouseClick(form1.tasto[45], Qt::LeftButton);
    QCOMPARE(form1.Panel[2]->text(), QStringLiteral("Codice: p46"));
    dialogs.answerOk();
    QTest::mouseClick(form1.tasto[46], Qt::LeftButton);
    QCOMPARE(dialogs.titles(), (QStringList{"Informazione", "Info"}));
    QCOMPARE(dialogs.seen.last(), (QStringList{"Codice: p47", "mancante"}));
}

void TestForm1Keys::keysIntoUndo()
{
    Form1Rig rig;
    QVERIFY(rig.started());
    TestInstall &install = rig.install;
    app::Nemtaro &n = rig.n;
    app::Form1 &form1 = n.form1();

    form1.Text1->setFocus();
    form1.Text1->selectAll();
    QTest::keyClicks(form1.Text1, QStringLiteral("g\r"));
    verifyKeysShow(form1, QLatin1Char('g'));
    for (int key : {16, 2, 16})
        QTest::mouseClick(form1.tasto[key], Qt::LeftButton);
    // the third key's snapshot: the line of two signs, cursore 2, offset 0, position 6
    QCOMPARE(install.read(QStringLiteral("Undo.dat")), QByteArray("file undo\r\ng17g03\r\n 2 \r\n 0 \r\n 6 \r\n"));
    QCOMPARE(n.modulo1.lineadisplay, QStringLiteral("g17g03g17"));
    QCOMPARE(form1.Panel[2]->text(), QStringLiteral("Codice: g17"));
    QStringList shown;
    for (int i = 0; i < 4; ++i)
        shown << form1.Tavrel[i]->accessibleName();
    QCOMPARE(shown, QStringList({"g17", "g03", "g17", ""}));
}

void TestForm1Keys::tabOnlyMovesFocus()
{
    Form1Rig rig;
    QVERIFY(rig.started());
    app::Form1 &form1 = rig.n.form1();
    QApplication::setActiveWindow(&form1);
    form1.Text1->setFocus();
    QVERIFY(form1.Text1->hasFocus());
    // were the letter box's handler run, it would bring the scroll bar to this group
    rig.n.modulo1.gruppo = 5;
    QTest::keyClick(form1.Text1, Qt::Key_Tab);
    QVERIFY(!form1.Text1->hasFocus());
    QCOMPARE(form1.Text1->text(), QStringLiteral("A"));
    QCOMPARE(form1.HScroll1->value(), 1);
    verifyKeysShow(form1, QLatin1Char('a'));
}

QTEST_MAIN(TestForm1Keys)
#include "tst_form1keys.moc"
