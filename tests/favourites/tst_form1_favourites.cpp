// The favourites through the real controls and menu items of Form1 on a copy
// of the demo install.
#include "form1rig.h"

#include "platform/beep.h"
#include "shared/textforms.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// What the eight bar buttons show by their accessible names; a hidden button has none.
QStringList barNames(const app::Form1 &form1)
{
    QStringList out;
    for (const QToolButton *button : form1.Cmd) {
        if (button->isHidden() && !button->accessibleName().isEmpty())
            return {QStringLiteral("hidden, named ") + button->accessibleName()};
        out << button->accessibleName();
    }
    return out;
}

QStringList names(QStringList codes)
{
    while (codes.size() < 8)
        codes << QString();
    return codes;
}

QStringList cells(QStringList codes)
{
    while (codes.size() < 12)
        codes << QString();
    return codes;
}

void press(app::Form1 &form1, int group, int key)
{
    form1.HScroll1->setValue(group);
    QTest::mouseClick(form1.tasto[key], Qt::LeftButton);
}

void menuKey(app::Form1 &form1, Qt::Key key)
{
    QTest::keyClick(&form1, key);
}

} // namespace

class TestForm1Favourites : public QObject
{
    Q_OBJECT

private slots:
    void collectUseDelete();
    void pages();
    void facilitated();
};

void TestForm1Favourites::collectUseDelete()
{
    Form1Rig rig;
    QVERIFY(rig.started());
    app::Form1 &form1 = rig.n.form1();
    QCOMPARE(barNames(form1), names({}));
    QVERIFY(form1.Command2->isHidden());

    press(form1, 1, 0);           // a01
    menuKey(form1, Qt::Key_F4);   // Inserisci preferiti
    press(form1, 1, 1);           // a02
    menuKey(form1, Qt::Key_F4);
    QCOMPARE(barNames(form1), names({"a01", "a02"}));
    QVERIFY(!form1.Cmd[1]->icon().isNull());
    QCOMPARE(rig.cellNames(), cells({}));
    QCOMPARE(rig.install.read(QStringLiteral("preferiti")),
             QByteArray("C:\\Programmi\\Sabrel\\GR\\a01.gif\r\nC:\\Programmi\\Sabrel\\GR\\a02.gif\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));

    // a favourite acts on the left button going down, the keyboard's group aside
    form1.HScroll1->setValue(5);
    QTest::mousePress(form1.Cmd[1], Qt::LeftButton);
    QTest::mouseRelease(form1.Cmd[1], Qt::LeftButton);
    QTest::mousePress(form1.Cmd[0], Qt::RightButton);
    QTest::mouseRelease(form1.Cmd[0], Qt::RightButton);
    QCOMPARE(rig.n.modulo1.lineadisplay, QStringLiteral("a02"));
    QCOMPARE(rig.cellNames(), cells({"a02"}));

    // the deletion panel
    menuKey(form1, Qt::Key_F5);
    for (QPushButton *control : {form1.Co2, form1.Co3, form1.Co4, form1.Co5, form1.Command2})
        QVERIFY(control->isVisible());
    QCOMPARE(form1.Cmd[0]->text(), QStringLiteral("Canc ?"));
    QTest::mouseClick(form1.Co2, Qt::LeftButton);
    QCOMPARE(form1.Cmd[0]->text(), QString());
    QCOMPARE(form1.Cmd[1]->text(), QStringLiteral("Canc ?"));
    QTest::mouseClick(form1.Co4, Qt::LeftButton);
    QCOMPARE(barNames(form1), names({"a01"}));
    QCOMPARE(form1.Cmd[0]->text(), QStringLiteral("Canc ?"));
    QTest::mouseClick(form1.Co5, Qt::LeftButton);
    for (QPushButton *control : {form1.Co2, form1.Co3, form1.Co4, form1.Co5, form1.Command2})
        QVERIFY(control->isHidden());
    QCOMPARE(form1.Cmd[0]->text(), QString());

    // Nascondi preferiti
    menuKey(form1, Qt::Key_F6);
    QCOMPARE(barNames(form1), names({}));
    QCOMPARE(rig.n.modulo1.listapreferiti[0], QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a01.gif"));
}

void TestForm1Favourites::pages()
{
    Form1Rig rig;
    QVERIFY(rig.started());
    app::Form1 &form1 = rig.n.form1();
    const QStringList page1{"a01", "p19", "l40", "d51", "i39"};

    // "memoria >": the demo holds page 1 only, so page 2 falls back to it
    QTest::mouseClick(form1.Command6, Qt::LeftButton);
    QCOMPARE(form1.Label2->text(), QStringLiteral("pre1"));
    QCOMPARE(barNames(form1), names(page1));

    // saved under a name of its own, emptied with "tutti", loaded back
    rig.dialogs.answerFile(rig.install.host(QStringLiteral("prefe/mia")));
    menuKey(form1, Qt::Key_F8);
    QVERIFY(rig.install.exists(QStringLiteral("prefe/mia.prf")));
    menuKey(form1, Qt::Key_F5);
    QTest::mouseClick(form1.Command2, Qt::LeftButton);
    QCOMPARE(barNames(form1), names({}));
    rig.dialogs.answerFile(rig.install.host(QStringLiteral("prefe/mia.prf")));
    menuKey(form1, Qt::Key_F7);
    QCOMPARE(barNames(form1), names(page1));

    // Visualizza preferiti after "tutti"
    QTest::mouseClick(form1.Command2, Qt::LeftButton);
    menuKey(form1, Qt::Key_F3);
    QCOMPARE(barNames(form1), names(page1));
    // the two file dialogs and no other box
    QCOMPARE(rig.dialogs.boxes().size(), 2);
}

void TestForm1Favourites::facilitated()
{
    Form1Rig rig;
    QVERIFY(rig.started());
    app::Form1 &form1 = rig.n.form1();
    int beeps = 0;
    platform::setBeepHandler([&beeps] { ++beeps; });

    form1.action(QStringLiteral("facilitato"))->trigger();
    QCOMPARE(beeps, 1);
    // the demo dictionary holds l40h11o46, l40 and l40m51l35
    press(form1, 10, 39); // l40
    QCOMPARE(barNames(form1), names({"h11", "m51"}));
    QCOMPARE(form1.Cmd[1]->toolTip(), QStringLiteral("m51"));

    QTest::mousePress(form1.Cmd[1], Qt::LeftButton);
    QTest::mouseRelease(form1.Cmd[1], Qt::LeftButton);
    QCOMPARE(rig.n.modulo1.lineadisplay, QStringLiteral("l40m51"));
    QCOMPARE(rig.cellNames(), cells({"l40", "m51"}));
    QCOMPARE(barNames(form1), names({"l35"}));

    QTest::mousePress(form1.Cmd[0], Qt::LeftButton);
    QTest::mouseRelease(form1.Cmd[0], Qt::LeftButton);
    QCOMPARE(rig.cellNames(), cells({"l40", "m51", "l35"}));
    QCOMPARE(barNames(form1), names({}));

    // Normale: the keys insert again without suggestions
    menuKey(form1, Qt::Key_F2);
    press(form1, 10, 39);
    QCOMPARE(rig.n.modulo1.lineadisplay, QStringLiteral("l40m51l35l40"));
    QCOMPARE(barNames(form1), names({}));
    platform::setBeepHandler({});
}

QTEST_MAIN(TestForm1Favourites)
#include "tst_form1_favourites.moc"
