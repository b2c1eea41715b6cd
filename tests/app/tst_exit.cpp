/*
 * Checks the question asked before the program ends, reached from the menu item or by closing the
 * window. Each data row queues its answers, starts the exit and then compares the boxes shown, the
 * count of end calls and what is left of the window and its state. The menu way can ask twice, the
 * close box asks once.
 */
#include "form1rig.h"

#include <QAction>
#include <QTest>
#include <QWindow>

using platform::Answer;
using platform::Icon;

Q_DECLARE_METATYPE(QList<platform::Answer>)
Q_DECLARE_METATYPE(QList<platform::Icon>)

class TestExit : public QObject
{
    Q_OBJECT

private slots:
    void questions_data();
    void questions();
};

void TestExit::questions_data()
{
    QTest::addColumn<bool>("fromMenu"); // "&Esci", else the close box
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QList<Icon>>("icons"); // of the boxes shown
    QTest::addColumn<int>("ends");

    QTest::newRow("Esci, No") << true << QList{Answer::No} << QList{Icon::None} << 0;
    // A Yes to the first box brings the Question box that the close box shows alone; the end is
    // called only after a Yes to that one.
    QTest::newRow("Esci, Yes, then No") << true << QList{Answer::Yes, Answer::No} << QList{Icon::None, Icon::Question} << 0;
    QTest::newRow("Esci, Yes, then Yes") << true << QList{Answer::Yes, Answer::Yes} << QList{Icon::None, Icon::Question} << 1;
    QTest::newRow("close box, No") << false << QList{Answer::No} << QList{Icon::Question} << 0;
    QTest::newRow("close box, Yes") << false << QList{Answer::Yes} << QList{Icon::Question} << 1;
}

void TestExit::questions()
{
    QFETCH(bool, fromMenu);
    QFETCH(QList<Answer>, answers);
    QFETCH(QList<Icon>, icons);
    QFETCH(int, ends);
    Form1Rig f(Form1Rig::Install::Small, Form1Rig::Start::NotStarted);
    f.n.Form_Load();
    f.m.lineadisplay = QStringLiteral("a01b02");
    // show() creates the native window that windowHandle() returns below.
    f.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form1));
    for (Answer a : answers)
        f.dialogs.answer(a);

    if (fromMenu)
        f.form1.action("Esci")->trigger();
    else
        f.form1.windowHandle()->close();

    // Compared before the loop: a failed QCOMPARE leaves the test, so boxes()[i] stays in range.
    QCOMPARE(f.dialogs.boxes().size(), icons.size());
    for (int i = 0; i < icons.size(); ++i) {
        const ScriptedDialogs::Box &box = f.dialogs.boxes()[i];
        QCOMPARE(box.text, QStringLiteral("Sei sicuro ?"));
        QCOMPARE(box.title, QStringLiteral("Uscita programma:"));
        QCOMPARE(box.buttons, platform::Buttons::YesNo);
        QCOMPARE(box.defaultButton, 2);
        QCOMPARE(box.icon, icons[i]);
    }
    QCOMPARE(f.ends, ends);
    // No keeps the window and the state as they were
    QCOMPARE(f.form1.isVisible(), ends == 0);
    QCOMPARE(f.m.lineadisplay, QStringLiteral("a01b02"));
}

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
