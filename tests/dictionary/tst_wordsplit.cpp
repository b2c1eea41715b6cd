/*
 * Checks how a line of sign codes is split into dictionary words, with a box for each word found.
 * A typical test writes a dictionary file, puts codes into m.lineadisplay, queues the answers and
 * calls traduzione, then compares the boxes, what is left of the line, the cells and the word
 * list. The answers must be queued first because the boxes open inside that call. Besides the
 * table of worked cases, one test compares the split with a plain search on random input, and
 * others change or damage the file to see what is read and when.
 */
#include "dictionary/translatedwords.h"
#include "dictionary/wordsplit.h"
#include "platform/busypointer.h"
#include "wordsrig.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Dialogs that also note whether the hourglass was up at each box.
class PointerDialogs : public ScriptedDialogs
{
public:
    // The depth is noted before the box is passed on. Once true, the flag stays true, so one check
    // after a run covers all its boxes.
    platform::Answer message(const QString &text, platform::Buttons buttons, platform::Icon icon, int defaultButton,
                             const QString &title, bool systemModal) override
    {
        busyAtBox = busyAtBox || platform::BusyPointer::depth() > 0;
        return ScriptedDialogs::message(text, buttons, icon, defaultButton, title, systemModal);
    }
    bool busyAtBox = false;
};

struct SplitRig : WordsRig
{
    // The split and the word list get pointerDialogs, not the dialogs that WindowsRig takes from
    // the same base, so boxes are looked up and answers queued there. It is declared before both
    // because they are built with it.
    SplitRig() : words(pointerDialogs), split(m, display, store, pointerDialogs, words) {}
    // Queues one answer per character: "OC" gives OK to the first box and Cancel to the second.
    // Anything but O counts as Cancel.
    void answers(const QString &script)
    {
        for (QChar c : script)
            pointerDialogs.answer(c == QLatin1Char('O') ? platform::Answer::Ok : platform::Answer::Cancel);
    }
    PointerDialogs pointerDialogs;
    dictionary::TranslatedWords words;
    dictionary::WordSplit split;
};

// The meaning is taken as given, so callers write it in the capitals the box shows. Empty parts
// keep their blank lines: box("UNO") is "1 - UNO" followed by four line feeds.
QString box(const QString &meaning, const QString &transliteration = {}, const QString &note = {})
{
    return QStringLiteral("1 - ") + meaning + QStringLiteral("\n\n") + transliteration + QStringLiteral("\n\n") + note;
}

} // namespace

class TestWordSplit : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void theBox();
    void cellsOfAWord();
    void longWordShowsTwelve();
    void missingDictionary();
    void brokenEnd();
    void changedDictionarySeenAtOnce();
    void changedBetweenTwoWords();
    void agreesWithAScanPerCandidate();
    void translatedWords();
};

void TestWordSplit::split_data()
{
    QTest::addColumn<QStringList>("dizio");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("answers"); // O = OK, C = Cancel, box after box
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("ended"); // the split reached its end: display empty, posinserimento set
    // The meaning left in m.campoitaliano: that of the entry where the reading stopped, or of the
    // file's last entry when a search found nothing.
    QTest::addColumn<QString>("campoitaliano");

    const QStringList aSun{"a01|Sole|ra|nota"};
    QTest::newRow("the line is one word")
        << aSun << "a01" << "O" << QStringList{box("SOLE", "ra", "nota")} << QStringList{"SOLE"} << ""
        << twelve({}) << true << "SOLE";
    // Nine characters match nothing and six match a01a02, so the shorter a01 is not used. Then a03
    // alone matches nothing, and that search has read through to the last entry, which leaves
    // ALTRO.
    QTest::newRow("longest first, then a sign that begins no word")
        << QStringList{"a01|uno", "a01a02|due", "b05|altro"} << "a01a02a03" << "O" << QStringList{box("DUE")}
        << QStringList{"DUE"} << "a03" << twelve({}) << true << "ALTRO";
    // The first word is tried at 12, 9, 6 and 3 characters before a01 fits; the second at 9 and 6;
    // the third at once.
    QTest::newRow("three words")
        << QStringList{"a01|uno", "a02a03|due e tre", "a04|quattro"} << "a01a02a03a04" << "OOO"
        << QStringList{box("UNO"), box("DUE E TRE"), box("QUATTRO")} << QStringList{"UNO", "DUE E TRE", "QUATTRO"}
        << "" << twelve({}) << true << "QUATTRO";
    QTest::newRow("the first of two equal codici")
        << QStringList{"a01|primo", "a01|secondo"} << "a01" << "O" << QStringList{box("PRIMO")}
        << QStringList{"PRIMO"} << "" << twelve({}) << true << "PRIMO";
    QTest::newRow("upper-case codici are no match")
        << QStringList{"A01|maiuscolo", "a02|altro"} << "a01" << "" << QStringList{} << QStringList{} << "a01"
        << twelve({}) << true << "ALTRO";
    // A cancelled word is neither listed nor taken from the line, and the split stops there: the
    // cells keep a02 and posinserimento is not touched.
    QTest::newRow("Cancel at the second word")
        << QStringList{"a01|uno", "a02|due"} << "a01a02a03" << "OC" << QStringList{box("UNO"), box("DUE")}
        << QStringList{"UNO"} << "a02a03" << twelve({"a02"}) << false << "DUE";
    QTest::newRow("Cancel at the first word")
        << QStringList{"a01a02|coppia"} << "a01a02" << "C" << QStringList{box("COPPIA")} << QStringList{}
        << "a01a02" << twelve({"a01", "a02"}) << false << "COPPIA";
    QTest::newRow("empty dictionary")
        << QStringList{} << "a01" << "" << QStringList{} << QStringList{} << "a01" << twelve({}) << true << "";
    // Lengths go down by three, here from 5 to 2, so "a0" is matched although it is no whole sign.
    // That leaves "1a0", whose three characters are the only length tried.
    QTest::newRow("line of five characters")
        << QStringList{"a0|mezzo"} << "a01a0" << "O" << QStringList{box("MEZZO")} << QStringList{"MEZZO"} << "1a0"
        << twelve({}) << true << "MEZZO";
    // Four characters are tried, then one. Taking three more would give a length of -2, so the
    // search ends and the line stays whole.
    QTest::newRow("a length of no whole signs never goes below zero")
        << QStringList{"a01|uno"} << "a01a" << "" << QStringList{} << QStringList{} << "a01a" << twelve({})
        << true << "UNO";
    QTest::newRow("two characters as the only candidate")
        << QStringList{"a0|mezzo"} << "a0" << "O" << QStringList{box("MEZZO")} << QStringList{"MEZZO"} << ""
        << twelve({}) << true << "MEZZO";
}

void TestWordSplit::split()
{
    QFETCH(QStringList, dizio);
    QFETCH(QString, line);
    QFETCH(QString, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, listed);
    QFETCH(QString, lineAfter);
    QFETCH(QStringList, cells);
    QFETCH(bool, ended);
    QFETCH(QString, campoitaliano);

    SplitRig rig;
    rig.writeDizio(entries(dizio));
    rig.m.lineadisplay = line;
    // Start values unlike anything the split would set: 5 and 9 have to survive it, and 77 may
    // become 15 only when the split reaches its end.
    rig.m.cursore = 5;
    rig.m.posinserimento = 77;
    rig.m.offsetdisplay = 9;
    rig.answers(answers);

    rig.split.traduzione();

    QCOMPARE(rig.pointerDialogs.texts(), boxes);
    QCOMPARE(rig.words.List1(), listed);
    QCOMPARE(rig.m.lineadisplay, lineAfter);
    QCOMPARE(rig.cellCodes(), cells);
    QCOMPARE(rig.m.posinserimento, int16_t(ended ? 15 : 77));
    QCOMPARE(rig.m.cursore, uint8_t(5));
    QCOMPARE(rig.m.offsetdisplay, int16_t(9));
    QCOMPARE(rig.m.campoitaliano, campoitaliano);
    // Words are added to the list without bringing up its window.
    QCOMPARE(rig.words.visible(), false);
    // The hourglass must be down whenever the user is asked something, and a final depth of zero
    // means that each raising was matched by a lowering.
    QVERIFY(!rig.pointerDialogs.busyAtBox);
    QCOMPARE(platform::BusyPointer::depth(), 0);
}

void TestWordSplit::theBox()
{
    SplitRig rig;
    rig.writeDizio(entries({"a01|x", "a01a02|Casa Bella|pr.t|una nota, con virgola", "a03|dopo|tr|nd"}));
    rig.m.lineadisplay = QStringLiteral("a01a02");
    rig.answers(QStringLiteral("C"));
    // Takes the first three cells while the box is open. Looking after the call would not prove
    // that the word was already there when the user was asked.
    rig.pointerDialogs.watch = [&] { return QStringList{rig.display.cell(0).code, rig.display.cell(1).code, rig.display.cell(2).code}; };
    rig.split.traduzione();

    QCOMPARE(rig.pointerDialogs.shown(), QStringLiteral("traduzione:"));
    const auto &b = rig.pointerDialogs.boxes().first();
    QCOMPARE(b.text, QStringLiteral("1 - CASA BELLA\n\npr.t\n\nuna nota, con virgola"));
    QCOMPARE(b.title, QStringLiteral("traduzione:"));
    QCOMPARE(b.buttons, platform::Buttons::OkCancel);
    QCOMPARE(b.icon, platform::Icon::Information);
    QCOMPARE(b.defaultButton, 1);
    // the fields of the word's own entry, not of the file's last one
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("CASA BELLA"));
    QCOMPARE(rig.m.campotraslitterazione, QStringLiteral("pr.t"));
    QCOMPARE(rig.m.camponote, QStringLiteral("una nota, con virgola"));
    // the word stands in the display under its box
    QCOMPARE(rig.pointerDialogs.seen, (QList<QStringList>{{"a01", "a02", ""}}));
}

void TestWordSplit::cellsOfAWord()
{
    SplitRig rig;
    rig.writeDizio(entries({"a01a02|coppia"}));
    // Fills all twelve cells, with a border on one, so that whatever the split fails to clear or
    // wrongly clears can be seen.
    for (int i = 0; i < 12; ++i) {
        rig.display.show(i, rig.m.dirgeroglifici, QStringLiteral("a10"), i);
        rig.display.setTooltip(i, QStringLiteral("old%1").arg(i));
    }
    rig.display.setBorder(7, true);
    rig.m.lineadisplay = QStringLiteral("a01a02");
    // Cancel leaves the cells as they stood under the box, which lets them be checked after the
    // call. It also leaves the line, so the second run meets the same word.
    rig.answers(QStringLiteral("C"));
    rig.split.traduzione();

    QCOMPARE(rig.cellCodes(), twelve({"a01", "a02"}));
    QStringList tips = rig.cellTooltips();
    // Only a cell that receives a sign gets a new tooltip: the third keeps "old2" although its own
    // sign is gone.
    QCOMPARE(tips.mid(0, 3), (QStringList{"a01", "a02", "old2"}));
    QCOMPARE(tips.last(), QStringLiteral("old11"));
    for (int i = 0; i < 12; ++i)
        QVERIFY(!rig.display.cell(i).border);
    // the cells show the front of the line, about to be taken away
    QCOMPARE(rig.display.cell(1).lineSign, 1);

    // at the end every cell is empty and the mark is gone; tooltips stay
    rig.answers(QStringLiteral("O"));
    rig.split.traduzione();
    QCOMPARE(rig.cellCodes(), twelve({}));
    QCOMPARE(rig.cellTooltips().at(0), QStringLiteral("a01"));
}

void TestWordSplit::longWordShowsTwelve()
{
    SplitRig rig;
    // Two signs more than the display has cells.
    const QString word = signs(14);
    rig.writeDizio(entries({word + "|lunga"}));
    rig.m.lineadisplay = word + QStringLiteral("a20");
    rig.answers(QStringLiteral("C"));
    rig.split.traduzione();

    const QStringList first12 = codes(signs(12));
    QCOMPARE(rig.cellCodes(), first12);
    QCOMPARE(rig.cellTooltips(), first12);

    rig.answers(QStringLiteral("O"));
    rig.split.traduzione();
    // All fourteen signs are taken from the line, not just the twelve that were shown.
    QCOMPARE(rig.m.lineadisplay, QStringLiteral("a20"));
}

void TestWordSplit::missingDictionary()
{
    SplitRig rig;
    // No dictionary is written in this test. The line, one cell and posinserimento get values
    // beforehand to show that the failed reading leaves them alone.
    rig.m.lineadisplay = QStringLiteral("a01a02");
    rig.m.posinserimento = 6;
    rig.display.show(0, rig.m.dirgeroglifici, QStringLiteral("a01"), 0);
    rig.pointerDialogs.answerOk();
    rig.split.traduzione();

    QCOMPARE(rig.pointerDialogs.shown(), QStringLiteral("ERRORE"));
    QVERIFY(rig.pointerDialogs.texts().first().contains(QStringLiteral("dizio.txt")));
    QCOMPARE(rig.pointerDialogs.boxes().first().icon, platform::Icon::Critical);
    QCOMPARE(rig.m.lineadisplay, QStringLiteral("a01a02"));
    QCOMPARE(rig.cellCodes(), twelve({"a01"}));
    QCOMPARE(rig.m.posinserimento, int16_t(6));
    QVERIFY(!rig.pointerDialogs.busyAtBox);

    // an empty line reads nothing, so it needs no dictionary
    rig.m.lineadisplay.clear();
    rig.split.traduzione();
    // The record still holds the box of the first run; a second box would have been added to it.
    QCOMPARE(rig.pointerDialogs.shown(), QStringLiteral("ERRORE"));
}

void TestWordSplit::brokenEnd()
{
    SplitRig rig;
    // The last entry has two of its four fields, the codes and the meaning.
    rig.writeDizio(dizioBytes(entries({"a01|uno", "a02|due|tr2|n2"})) + "\"a03\"\r\n\"tre\"\r\n");
    rig.m.lineadisplay = QStringLiteral("a01a03");
    // One OK is for the warning and one for the word. The search for a01a03 runs into the broken
    // end and warns; a01 is then found, and the search for a03 meets the same end without a second
    // warning.
    rig.answers(QStringLiteral("OO"));
    rig.split.traduzione();

    // the half entry at the end is no word; the user is told once
    QCOMPARE(rig.pointerDialogs.shown(), QStringLiteral("ATTENZIONE | traduzione:"));
    QVERIFY(rig.pointerDialogs.texts().at(0).contains(QStringLiteral("incompleta")));
    QVERIFY(rig.pointerDialogs.texts().at(0).contains(QStringLiteral("dizio.txt")));
    QCOMPARE(rig.pointerDialogs.texts().at(1), box("UNO"));
    QCOMPARE(rig.m.lineadisplay, QStringLiteral("a03"));
    // the failed reading of the half entry has stored its meaning, as read
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("tre"));
    // The half entry ends before these two fields, so they still hold what the entry before it,
    // a02, had put there.
    QCOMPARE(rig.m.campotraslitterazione, QStringLiteral("tr2"));
    QCOMPARE(rig.m.camponote, QStringLiteral("n2"));
}

void TestWordSplit::changedDictionarySeenAtOnce()
{
    SplitRig rig;
    rig.writeDizio(entries({"a01|uno"}));
    rig.m.lineadisplay = QStringLiteral("a01a02");
    // Cancel keeps a01a02 in the line, so the second run splits the same text with another file.
    rig.answers(QStringLiteral("C"));
    rig.split.traduzione();
    QCOMPARE(rig.pointerDialogs.texts().last(), box("UNO"));

    // The added entry is longer than a01, so the second box would still say UNO if the old reading
    // were used.
    rig.writeDizio(entries({"a01|uno", "a01a02|insieme e di piu"}));
    rig.answers(QStringLiteral("C"));
    rig.split.traduzione();
    QCOMPARE(rig.pointerDialogs.texts().last(), box("INSIEME E DI PIU"));

    // the split keeps nothing of a reading once it is over
    const std::weak_ptr<const dictionary::Dictionary> old = rig.store.read();
    // A weak_ptr does not keep the dictionary alive. Once the store has read the changed file, the
    // old reading can only survive if somebody else still holds it, and the check below would then
    // fail.
    rig.writeDizio(entries({"a01|uno"}));
    QCOMPARE(rig.store.read()->size(), 1);
    QVERIFY(old.expired());
}

void TestWordSplit::changedBetweenTwoWords()
{
    // the file changes while the box of the first word is open
    struct EditingDialogs : PointerDialogs
    {
        platform::Answer message(const QString &text, platform::Buttons buttons, platform::Icon icon,
                                 int defaultButton, const QString &title, bool systemModal) override
        {
            // The edit runs before the box is answered and is then cleared, so it happens at the
            // first box only.
            if (edit) {
                edit();
                edit = nullptr;
            }
            return PointerDialogs::message(text, buttons, icon, defaultButton, title, systemModal);
        }
        std::function<void()> edit;
    };
    SplitRig rig;
    EditingDialogs dialogs;
    // A second split on the rig's state, since the rig's own one is tied to pointerDialogs.
    dictionary::WordSplit split(rig.m, rig.display, rig.store, dialogs, rig.words);
    rig.writeDizio(entries({"a01|uno", "a02|due"}));
    dialogs.edit = [&rig] { rig.writeDizio(entries({"a01|uno", "a02a03|insieme", "a02|due"})); };
    dialogs.answerOk(3);
    rig.m.lineadisplay = QStringLiteral("a01a02a03");
    split.traduzione();
    // The word a01 comes from the old file. During its box a02a03 is added, and the next search
    // takes it whole; with the old reading it would be DUE, with a03 left over.
    QCOMPARE(dialogs.texts(), (QStringList{box("UNO"), box("INSIEME")}));
    QCOMPARE(rig.m.lineadisplay, QString());
}

void TestWordSplit::agreesWithAScanPerCandidate()
{
    // random lines and dictionaries of a few codes, odd lengths and a character
    // the file cannot hold among them, against the split read candidate by candidate
    const QStringList pieces{"a01", "a02", "a03", "a01", "a02", "a0", "1", QString(QChar(0x0101))};
    // A fixed seed gives the same lines and dictionaries at every run, so a failure can be
    // repeated.
    QRandomGenerator random(515);
    // Joins from none to the given number of pieces. One pick in three is from all eight pieces,
    // the others from the first five, which are whole signs; a01 and a02 stand there twice to make
    // matches frequent.
    const auto text = [&](int most) {
        QString out;
        for (int k = random.bounded(most + 1); k > 0; --k)
            out += pieces[random.bounded(random.bounded(3) == 0 ? int(pieces.size()) : 5)];
        return out;
    };
    SplitRig rig;
    for (int round = 0; round < 1000; ++round) {
        QList<Entry> dizio;
        // Up to 13 entries. The character that the file cannot hold is removed from the codes but
        // may stay in the line. The meaning carries the entry's index, so the box tells which of
        // two equal codes was chosen.
        for (int i = random.bounded(14); i > 0; --i)
            dizio.append({text(4).remove(QChar(0x0101)), QStringLiteral("w%1").arg(dizio.size()), {}, {}});
        const QString line = text(9);

        QStringList expected;
        QString rest = line;
        while (!rest.isEmpty()) {
            // For each length, starting with all that is left, the first matching entry in file
            // order wins. A length is never below 1, so an entry left with empty codes matches
            // nothing.
            qsizetype n = rest.size(), word = -1;
            for (;;) {
                for (qsizetype i = 0; i < dizio.size() && word < 0; ++i)
                    if (dizio[i].codici == rest.left(n))
                        word = i;
                // Three or fewer characters are the last candidate: a rest of seven is tried at 7,
                // 4 and 1.
                if (word >= 0 || n <= 3)
                    break;
                n -= 3;
            }
            if (word < 0)
                break;
            expected << box(dizio[word].significato.toUpper());
            rest = rest.mid(n);
        }

        rig.writeDizio(dizio);
        rig.m.lineadisplay = line;
        rig.pointerDialogs.clear();
        // Exactly as many answers as boxes expected, all OK, since a Cancel would end the split
        // early.
        rig.pointerDialogs.answerOk(int(expected.size()));
        rig.split.traduzione();
        if (rig.pointerDialogs.texts() != expected || rig.m.lineadisplay != rest)
            QFAIL(qPrintable(QStringLiteral("line %1 on %2 entries: left %3").arg(line).arg(dizio.size())
                                 .arg(rig.m.lineadisplay)));
    }
}

void TestWordSplit::translatedWords()
{
    SplitRig rig;
    // The two carriage returns are part of the expected text and must match the box exactly.
    const QString message = QStringLiteral("Questo menù visualizza i termini ricercati con il metodo DIVIDI IN PAROLE"
                                           "\r\rOra non vi sono termini presenti.");
    // nothing translated yet
    rig.pointerDialogs.answerOk();
    rig.words.tradotte_Click();
    QCOMPARE(rig.pointerDialogs.texts(), QStringList{message});
    const auto &b = rig.pointerDialogs.boxes().last();
    QCOMPARE(b.title, QStringLiteral("Sistema:"));
    QCOMPARE(b.icon, platform::Icon::Information);
    QCOMPARE(b.buttons, platform::Buttons::Ok);
    QVERIFY(!rig.words.visible());

    rig.writeDizio(entries({"a01|sole", "a02|luna"}));
    rig.m.lineadisplay = QStringLiteral("a01");
    rig.answers(QStringLiteral("O"));
    rig.split.traduzione();
    // The word is in the list by now, but only tradotte_Click shows the window.
    QVERIFY(!rig.words.visible());
    rig.words.tradotte_Click();
    QVERIFY(rig.words.visible());

    // OK hides the window; the next split adds to the same list
    rig.words.Command1_Click();
    QVERIFY(!rig.words.visible());
    rig.m.lineadisplay = QStringLiteral("a02");
    rig.answers(QStringLiteral("O"));
    rig.split.traduzione();
    QCOMPARE(rig.words.List1(), (QStringList{"SOLE", "LUNA"}));

    // Cancella tutto empties it: the message again
    rig.words.Command2_Click();
    QVERIFY(rig.words.List1().isEmpty());
    // Forgets the earlier boxes, so that the comparison below sees just the new message.
    rig.pointerDialogs.clear();
    rig.pointerDialogs.answerOk();
    rig.words.tradotte_Click();
    QCOMPARE(rig.pointerDialogs.texts(), QStringList{message});

    // closing the window loses the list
    rig.m.lineadisplay = QStringLiteral("a01");
    rig.answers(QStringLiteral("O"));
    rig.split.traduzione();
    // Unlike Command1_Click, which only hides the window, this drops the list as well.
    rig.words.unload();
    QVERIFY(rig.words.List1().isEmpty());
    QVERIFY(!rig.words.loaded());
}

QTEST_GUILESS_MAIN(TestWordSplit)
#include "tst_wordsplit.moc"
