/*
 * Presses keys through tasto_Click on a KeyboardRig and checks what reaches the insertion step,
 * which the rig records in rig.inserted. A press can end in a message box instead, so a test
 * queues the answer before the press that opens it. Each data row builds a new rig, but inside
 * missingSign and lineLimit the later presses start from what the earlier ones left in rig.m, so
 * the order of presses matters there.
 */
#include "keyboardrig.h"

#include <QTest>

using platform::Buttons;
using platform::Icon;

// Pressing a key: the line limit, the missing sign, the insertion position and the hand-over.
class TestKeyPress : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test does not run a slot ending in _data as a test of its own; it calls it first to fill
    // the rows for the slot with the same name.
    void missingSign_data();
    void missingSign();
    void lineLimit();
    void position_data();
    void position();
    void easy_data();
    void easy();
};

namespace {

const QString informazione = QStringLiteral(
    "Hai selezionato un carattere speciale che attiva la ricerca 'Geroglifico mancante'");
const QString info = QString::fromUtf8(
    "Questo carattere sostituisce già uno o più geroglifici. Pertanto è sufficiente premerlo una volta.");
// Key indexes count from 0 and codes from 01, so index 46 gives p47, but only once group 14 is
// loaded.
constexpr int p47Key = 46;

// A failing QCOMPARE returns from this helper only; the calling test is marked as failed but goes
// on with its next line.
void verifyBox(const ScriptedDialogs::Box &box, const QString &text, const QString &title, Icon icon)
{
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(int(box.buttons), int(Buttons::Ok));
    QCOMPARE(int(box.icon), int(icon));
    QCOMPARE(box.defaultButton, 1);
    QVERIFY(!box.systemModal);
}

// The menu in the missing-sign mode; Label1 keeps what it said.
void verifyMissingSignMenu(const shared::SearchMenu &menu, const QString &label)
{
    QVERIFY(!menu.Uguale);
    QVERIFY(!menu.traduci);
    QVERIFY(!menu.Cerca);
    QVERIFY(!menu.inizia);
    QVERIFY(!menu.finisce);
    QVERIFY(menu.mancante);
    QVERIFY(menu.mancanteEnabled);
    QCOMPARE(menu.Label1, label);
}

} // namespace

void TestKeyPress::missingSign_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    QTest::newRow("mode 1") << 1 << "TIPO RICERCA: Termine presente";
    QTest::newRow("mode 2") << 2 << "TIPO RICERCA: Dividi in parole";
    QTest::newRow("mode 3") << 3 << "TIPO RICERCA: Cerca simile";
    QTest::newRow("mode 4") << 4 << "TIPO RICERCA: Inizia per...";
    QTest::newRow("mode 5") << 5 << "TIPO RICERCA: Finisce per...";
}

void TestKeyPress::missingSign()
{
    QFETCH(int, mode);
    QFETCH(QString, label);
    KeyboardRig rig;
    const QByteArray conf = " " + QByteArray::number(mode) + " \r\n";
    // The file holds the row's mode, so the later comparisons show that the press changes
    // modoricerca to 6 in memory and leaves conf.cfg untouched.
    rig.install.write(QStringLiteral("settaggi/conf.cfg"), conf);
    rig.m.modoricerca = uint8_t(mode);
    rig.menu.checkOnly(uint8_t(mode));
    rig.menu.Label1 = label;
    rig.kb.setHScroll1(14);

    rig.dialogs.answerOk();
    rig.kb.tasto_Click(p47Key);
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("Informazione"));
    verifyBox(rig.dialogs.boxes()[0], informazione, QStringLiteral("Informazione"), Icon::Information);
    verifyMissingSignMenu(rig.menu, label);
    QCOMPARE(int(rig.m.modoricerca), 6);
    QCOMPARE(rig.texts.statusCodice, QStringLiteral("Codice: p47"));
    QCOMPARE(rig.inserted.size(), 1);
    QCOMPARE(rig.inserted[0].code, QStringLiteral("p47"));
    QCOMPARE(rig.install.read(QStringLiteral("settaggi/conf.cfg")), conf);

    // once in mode 6 the sign is refused with a box of its own
    rig.texts.statusCodice = QStringLiteral("Codice:");
    const int16_t pos = rig.m.posinserimento;
    rig.dialogs.answerOk();
    rig.kb.tasto_Click(p47Key);
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("Informazione | Info"));
    verifyBox(rig.dialogs.boxes()[1], info, QStringLiteral("Info"), Icon::Information);
    // The status text was reset before this press, so finding p47 here proves that a refused press
    // still writes its code.
    QCOMPARE(rig.texts.statusCodice, QStringLiteral("Codice: p47"));
    QCOMPARE(rig.inserted.size(), 1);
    QCOMPARE(rig.m.posinserimento, pos);
    QCOMPARE(int(rig.m.modoricerca), 6);
    verifyMissingSignMenu(rig.menu, label);
    QCOMPARE(rig.install.read(QStringLiteral("settaggi/conf.cfg")), conf);
}

void TestKeyPress::lineLimit()
{
    KeyboardRig rig;
    rig.m.cursore = 254;
    rig.m.posinserimento = 500;
    rig.m.codicecorrente = QStringLiteral("b07");
    rig.texts.statusCodice = QStringLiteral("Codice: b07");

    // The second round starts from what the first left: cursore 254 and position 762 instead of
    // 500. Both refusals must end at cursore 253 and position 253 * 3 = 759, so the result does
    // not depend on the old position.
    for (int round = 0; round < 2; ++round) {
        rig.dialogs.answerOk();
        rig.kb.tasto_Click(3);
        QCOMPARE(rig.dialogs.boxes().size(), round + 1);
        verifyBox(rig.dialogs.boxes().last(), QStringLiteral("attenzione limite massimo caratteri 84"),
                  QStringLiteral("SISTEMA"), Icon::Critical);
        QCOMPARE(int(rig.m.cursore), 253);
        QCOMPARE(int(rig.m.posinserimento), 759);
        QCOMPARE(rig.inserted.size(), round);
        // A refused press keeps the code of the press before it: the preset b07 in the first
        // round, then a04, which the accepted press of the first round stored.
        QCOMPARE(rig.m.codicecorrente, round == 0 ? QStringLiteral("b07") : QStringLiteral("a04"));
        QCOMPARE(rig.texts.statusCodice, round == 0 ? QStringLiteral("Codice: b07") : QStringLiteral("Codice: a04"));

        // the press after a refused one inserts and brings cursore back to the limit
        rig.kb.tasto_Click(3);
        QCOMPARE(rig.inserted.size(), round + 1);
        QCOMPARE(rig.inserted.last().code, QStringLiteral("a04"));
        QCOMPARE(int(rig.inserted.last().pos), 762);
        QCOMPARE(int(rig.m.cursore), 254);
    }
}

// In the rows up to cursore 10 the result is three times cursore, since a sign code has three
// characters; the old position 42 is ignored at cursore 0. In the rows from 11 on, 3 is added to
// the old position, so 11 with 100 gives 103 and not 33.
void TestKeyPress::position_data()
{
    QTest::addColumn<int>("cursore");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("first key") << 0 << 0 << 0;
    QTest::newRow("first key, old position dropped") << 0 << 42 << 0;
    QTest::newRow("second key") << 1 << 0 << 3;
    QTest::newRow("cursore 10") << 10 << 27 << 30;
    QTest::newRow("cursore 11 adds 3") << 11 << 30 << 33;
    QTest::newRow("cursore 11 after moving left") << 11 << 100 << 103;
    QTest::newRow("cursore 13") << 13 << 36 << 39;
    // The limit test is refused at 254, yet a press at 255 goes in without a box.
    QTest::newRow("cursore 255 is no limit") << 255 << 759 << 762;
    // The position is a 16-bit signed number: 32766 + 3 = 32769, which wraps to 32769 - 65536 =
    // -32767.
    QTest::newRow("position wraps") << 20 << 32766 << -32767;
}

void TestKeyPress::position()
{
    QFETCH(int, cursore);
    QFETCH(int, before);
    QFETCH(int, after);
    KeyboardRig rig;
    rig.m.cursore = uint8_t(cursore);
    rig.m.posinserimento = int16_t(before);
    rig.kb.tasto_Click(0);
    QCOMPARE(int(rig.m.posinserimento), after);
    QCOMPARE(rig.inserted.size(), 1);
    QCOMPARE(int(rig.inserted[0].pos), after);
    QVERIFY(rig.inserted[0].ownVariables);
    QCOMPARE(rig.dialogs.shown(), QString());
}

void TestKeyPress::easy_data()
{
    QTest::addColumn<bool>("facilitato");
    QTest::addColumn<bool>("stepWired");
    QTest::addColumn<bool>("facilitated");
    QTest::newRow("normal insertion") << false << true << false;
    QTest::newRow("facilitated insertion") << true << true << true;
    QTest::newRow("facilitated, no step wired: normal") << true << false << false;
}

// The facilitated insertion is used only when the option is on and a step is wired; otherwise the
// press takes the normal one. In both cases the 8 suggestions are reset to 0.
void TestKeyPress::easy()
{
    QFETCH(bool, facilitato);
    QFETCH(bool, stepWired);
    QFETCH(bool, facilitated);
    KeyboardRig rig;
    if (!stepWired)
        rig.kb.setFacilitatedStep({});
    rig.m.inserimentofacilitato = facilitato;
    rig.m.numsuggerimenti = 8;
    rig.m.cursore = 2;
    rig.kb.tasto_Click(5);
    QCOMPARE(int(rig.m.numsuggerimenti), 0);
    QCOMPARE(rig.inserted.size(), 1);
    QCOMPARE(rig.inserted[0].facilitated, facilitated);
    QCOMPARE(rig.inserted[0].code, QStringLiteral("a06"));
    // Only cursore was set by this test, and 2 * 3 gives position 6.
    QCOMPARE(int(rig.inserted[0].pos), 6);
    QVERIFY(rig.inserted[0].ownVariables);
}

QTEST_GUILESS_MAIN(TestKeyPress)
#include "tst_keypress.moc"
