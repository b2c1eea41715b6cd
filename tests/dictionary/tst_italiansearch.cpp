/*
 * Runs ItalianSearch against a scripted rig: a dictionary file is written, answers to the coming
 * boxes are queued, a handler is called, and then the boxes, the shared fields in m and the
 * display cells are compared. Command1_Click() takes entries whose meaning equals the typed text
 * exactly; Command3_Click() asks for a word, finds it anywhere in a meaning with letter case
 * ignored and gives its results in upper case. Answers must be queued before the click, which
 * returns only when its boxes are done. The meaning field follows the last entry read, hit or not.
 * Other tests cover the sorted word list and missing or broken files.
 */
#include "dictionary/italiansearch.h"
#include "dictionary/uppercase.h"
#include "platform/busypointer.h"
#include "platform/cp1252.h"
#include "wordsrig.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The base is built before the member search, so the model, display, store and dialogs passed to
// it already exist, and they outlive it on destruction.
struct ItalianRig : WordsRig
{
    // The values set here differ from a blank state on purpose: a test can then tell a search that
    // touched nothing (a20 still shown and current, cursor 3) from one that cleared or redrew the
    // cells.
    ItalianRig() : search(m, display, store, dialogs)
    {
        // what the display and the shared codes held before the search
        display.show(0, m.dirgeroglifici, QStringLiteral("a20"));
        m.codicecorrente = QStringLiteral("a20");
        m.lineadisplay.clear();
        m.cursore = 3;
    }
    // Queues one answer per letter, in the order the boxes will appear. "COCO" gives Cancel, OK,
    // Cancel, OK; any letter other than O counts as Cancel, and an empty script queues nothing.
    void answers(const QString &script)
    {
        for (QChar c : script)
            dialogs.answer(c == QLatin1Char('O') ? platform::Answer::Ok : platform::Answer::Cancel);
    }
    dictionary::ItalianSearch search;
};

// Builds the whole text expected in a translation box. The labels stay even when a field is empty,
// so an entry with a meaning alone still ends in "2) -  ", a blank line and "Note: ".
QString translation(const QString &meaning, const QString &transliteration = {}, const QString &note = {})
{
    return QStringLiteral("1) -  ") + meaning + QStringLiteral("\n\n2) -  ") + transliteration
        + QStringLiteral("\n\nNote: ") + note;
}

QStringList listed(const dictionary::ItalianSearch &search)
{
    QStringList out;
    for (qsizetype i = 0; i < search.combo1Count(); ++i)
        out << search.combo1Item(i);
    return out;
}

// Text of the box that follows each translation box. Only Cancel here stops a search; Cancel in
// the translation box does not.
const QString continua = QStringLiteral("Continua la ricerca");
// Closing message of the Command3 search. The Command1 search reaches the end of the file without
// it.
const QString fine = QStringLiteral("Fine ricerca !");

} // namespace

class TestItalianSearch : public QObject
{
    Q_OBJECT

private slots:
    void wordList_data();
    void wordList();
    void cerca_data();
    void cerca();
    void cercaBoxes();
    void cercaAgainAfterCancel();
    void specifica_data();
    void specifica();
    void specificaBoxes();
    void specificaMatchesTheUpperCaseText();
    void listKeepsNoSnapshot();
    void missingDictionary();
    void brokenEnd();
};

// Each row pairs meanings in file order with the list they should give. Two rules work together: a
// meaning is dropped only when it equals its neighbour just before it in the file, letter case
// ignored, and what is left is then sorted. Duplicates that stand apart therefore survive.
void TestItalianSearch::wordList_data()
{
    QTest::addColumn<QStringList>("meanings"); // in file order
    QTest::addColumn<QStringList>("combo1");

    // "Casa" follows "casa" and is dropped; the last "casa" follows "albero" and is kept, so the
    // word is listed twice.
    QTest::newRow("a run of one meaning is listed once")
        << QStringList{"casa", "Casa", "albero", "casa"} << QStringList{"albero", "casa", "casa"};
    QTest::newRow("the run keeps its first spelling") << QStringList{"Casa", "casa", "CASA"} << QStringList{"Casa"};
    QTest::newRow("sorted with letter case ignored")
        << QStringList{"zebra", "Albero", "casa", "Bue"} << QStringList{"Albero", "Bue", "casa", "zebra"};
    // "casa" is the start of both others and comes first; the space in "casa bianca" sorts before
    // the l of "casale".
    QTest::newRow("a shorter word first")
        << QStringList{"casale", "casa bianca", "casa"} << QStringList{"casa", "casa bianca", "casale"};
    // An accent decides only between words that are otherwise the same: "città" comes after
    // "citta" yet before "cittadino".
    QTest::newRow("accents after their letter, before the next")
        << QStringList{"perché", "pera", "perche", "pesce", "città", "cittadino", "citta"}
        << QStringList{"citta", "città", "cittadino", "pera", "perche", "perché", "pesce"};
    // "co-op" is compared as "coop", which puts both between "cono" and "corda", and the hyphen
    // then places it second. "l'acqua" likewise sorts as "lacqua", between "labbro" and "lago". A
    // space does count, so "la casa" precedes "labbro".
    QTest::newRow("apostrophes and hyphens count only between words otherwise equal")
        << QStringList{"lago", "l'acqua", "la casa", "labbro", "corda", "co-op", "cono", "coop"}
        << QStringList{"cono", "coop", "co-op", "corda", "la casa", "labbro", "l'acqua", "lago"};
    QTest::newRow("a run in accented capitals") << QStringList{"Città", "CITTÀ", "città"} << QStringList{"Città"};
    // "luna" separates the two spellings, so neither is dropped. As they compare equal, the sort
    // has to be stable to keep "Sole" before "sole".
    QTest::newRow("equal but for case keep file order")
        << QStringList{"Sole", "luna", "sole"} << QStringList{"luna", "Sole", "sole"};
    // The two longest differ only after 26 equal characters, so a comparison of just the beginning
    // would get their order wrong.
    QTest::newRow("long meanings that differ late")
        << QStringList{"Casa di campagna sul lago bella", "casa di campagna sul lago grande",
                       "casa di campagna sul lago bella", "casa di campagna sul lago"}
        << QStringList{"casa di campagna sul lago", "Casa di campagna sul lago bella",
                       "casa di campagna sul lago bella", "casa di campagna sul lago grande"};
    QTest::newRow("empty dictionary") << QStringList{} << QStringList{};
}

// Opens the window on a dictionary built from the row and checks the list together with what the
// reading leaves behind: an empty text field, no box shown and the busy pointer released.
void TestItalianSearch::wordList()
{
    QFETCH(QStringList, meanings);
    QFETCH(QStringList, combo1);

    ItalianRig rig;
    QStringList rows;
    // The first arg() fills every %1 at once, so the third entry reads a03|meaning|tr03|nota03.
    // The numbered notes show below which entry was read last.
    for (int i = 0; i < meanings.size(); ++i)
        rows << QStringLiteral("a%1|%2|tr%1|nota%1").arg(i + 1, 2, 10, QLatin1Char('0')).arg(meanings[i]);
    rig.writeDizio(entries(rows));
    // Text left from earlier use, so that the check for an empty field proves that start() clears
    // it.
    rig.search.setText(QStringLiteral("vecchia"));
    rig.search.start();

    QVERIFY(rig.search.open());
    QCOMPARE(listed(rig.search), combo1);
    QCOMPARE(rig.search.text(), QString());
    QCOMPARE(rig.dialogs.shown(), QString());
    QCOMPARE(platform::BusyPointer::depth(), 0);
    // the whole file was read: its last entry stays, as written
    if (!meanings.isEmpty()) {
        QCOMPARE(rig.m.campoitaliano, meanings.last());
        QCOMPARE(rig.m.camponote, QStringLiteral("nota%1").arg(meanings.size(), 2, 10, QLatin1Char('0')));
    }
}

// The last four columns separate two things: codicecorrente and the cells belong to the last hit,
// while campoitaliano and camponote belong to the last entry read.
void TestItalianSearch::cerca_data()
{
    QTest::addColumn<QStringList>("dizio");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("answers"); // O = OK, C = Cancel, box after box
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("codicecorrente");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("campoitaliano");
    QTest::addColumn<QString>("camponote");

    // Two entries match "casa", one differs only in its capital, and the last is no hit, so "fine"
    // and "n6" in the shared fields show that the file was read to its end.
    const QStringList houses{"a01|casa|tr1|n1", "a02|albero|tr2|n2", "a03a04|casa|tr3|n3", "a05|Casa|tr5|n5",
                             "a06|fine|tr6|n6"};
    // Two hits with two boxes each take four answers. The second hit, a03a04, stays drawn although
    // a05 and a06 are read after it.
    QTest::newRow("every entry of exactly that meaning")
        << houses << "casa" << "OOOO"
        << QStringList{translation("casa", "tr1", "n1"), continua, translation("casa", "tr3", "n3"), continua}
        << "a03a04" << twelve({"a03", "a04"}) << "fine" << "n6";
    QTest::newRow("Cancel in the translation box goes on")
        << houses << "casa" << "COCO"
        << QStringList{translation("casa", "tr1", "n1"), continua, translation("casa", "tr3", "n3"), continua}
        << "a03a04" << twelve({"a03", "a04"}) << "fine" << "n6";
    // The reading stops at the first entry, so the fields still hold "casa" and "n1", and a03a04
    // is never offered.
    QTest::newRow("Cancel in Continua stops")
        << houses << "casa" << "OC" << QStringList{translation("casa", "tr1", "n1"), continua} << "a01"
        << twelve({"a01"}) << "casa" << "n1";
    // With no hit the a20 set up by the rig stays both current and displayed, but the file has
    // still been read through.
    QTest::newRow("another letter case finds nothing and says nothing")
        << houses << "CASA" << "" << QStringList{} << "a20" << twelve({"a20"}) << "fine" << "n6";
    // U+0101 does not exist in code page 1252, so the word has no byte form to compare. The search
    // must treat that as no match and still read all entries.
    QTest::newRow("a word the file cannot hold is in no entry")
        << houses << "casa\u0101" << "" << QStringList{} << "a20" << twelve({"a20"}) << "fine" << "n6";
    QTest::newRow("the meaning as written")
        << QStringList{"a01|Casa Grande|x|y"} << "Casa Grande" << "OO" << QStringList{translation("Casa Grande", "x", "y"), continua}
        << "a01" << twelve({"a01"}) << "Casa Grande" << "y";
    // codicecorrente keeps all fourteen signs; only the drawing is cut to the twelve cells.
    QTest::newRow("an entry of fourteen signs shows twelve")
        << QStringList{signs(14) + "|lunga"} << "lunga" << "OC" << QStringList{translation("lunga"), continua}
        << signs(14) << codes(signs(12)) << "lunga" << "";
}

// Runs one row through the exact search. The checks on the sign line and cursor after the click
// hold for each row, hits or none.
void TestItalianSearch::cerca()
{
    QFETCH(QStringList, dizio);
    QFETCH(QString, word);
    QFETCH(QString, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, codicecorrente);
    QFETCH(QStringList, cells);
    QFETCH(QString, campoitaliano);
    QFETCH(QString, camponote);

    ItalianRig rig;
    rig.writeDizio(entries(dizio));
    rig.search.setText(word);
    rig.answers(answers);
    rig.search.Command1_Click();

    QCOMPARE(rig.dialogs.texts(), boxes);
    QCOMPARE(rig.m.codicecorrente, codicecorrente);
    QCOMPARE(rig.cellCodes(), cells);
    QCOMPARE(rig.m.campoitaliano, campoitaliano);
    QCOMPARE(rig.m.camponote, camponote);
    // the signs drawn are no part of the sign line
    QCOMPARE(rig.m.lineadisplay, QString());
    QCOMPARE(rig.m.cursore, uint8_t(3));
    QCOMPARE(rig.display.cell(0).lineSign, -1);
}

// Starts the search by double-clicking the list instead of the button, and looks at the titles,
// buttons and icons that the table of cerca() leaves out.
void TestItalianSearch::cercaBoxes()
{
    ItalianRig rig;
    rig.writeDizio(entries({"a01|casa|tr|n"}));
    rig.search.setText(QStringLiteral("casa"));
    rig.answers(QStringLiteral("OO"));
    // The rig records in seen what this returns at each box, which is how the display can be
    // examined while a box is open. It has to be set before the click.
    rig.dialogs.watch = [&] { return QStringList{rig.display.cell(0).code, rig.display.cell(1).code}; };
    rig.search.combo1_DblClick();

    const auto &b = rig.dialogs.boxes();
    QCOMPARE(b.size(), 2);
    QCOMPARE(b[0].title, QStringLiteral("Traduzione"));
    QCOMPARE(b[0].buttons, platform::Buttons::OkCancel);
    QCOMPARE(b[0].icon, platform::Icon::None);
    QCOMPARE(b[0].defaultButton, 1);
    QCOMPARE(b[1].title, QStringLiteral("Ricerca italiano-geroglifico"));
    QCOMPARE(b[1].buttons, platform::Buttons::OkCancel);
    QCOMPARE(b[1].icon, platform::Icon::Exclamation);
    QCOMPARE(b[1].defaultButton, 1);
    // the hit stands in the display under both its boxes
    QCOMPARE(rig.dialogs.seen, (QList<QStringList>{{"a01", ""}, {"a01", ""}}));
}

// A cancelled search leaves no position behind: the next click begins at the top of the file. One
// hit gives two boxes, then both hits give four, and the log is not cleared between, hence six
// titles.
void TestItalianSearch::cercaAgainAfterCancel()
{
    ItalianRig rig;
    rig.writeDizio(entries({"a01|casa", "a02|casa"}));
    rig.search.setText(QStringLiteral("casa"));
    rig.answers(QStringLiteral("OC"));
    rig.search.Command1_Click();
    rig.answers(QStringLiteral("OOOO"));
    rig.search.Command1_Click();
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("Traduzione | Ricerca italiano-geroglifico | Traduzione | Ricerca italiano-geroglifico | Traduzione | Ricerca italiano-geroglifico"));
    QCOMPARE(rig.m.codicecorrente, QStringLiteral("a02"));
}

// Unlike the exact search, this one sets codicecorrente for each complete entry it reads, in upper
// case, so after a full run it names the last entry of the file. Reaching the end also empties the
// cells, while stopping at a hit leaves it drawn.
void TestItalianSearch::specifica_data()
{
    QTest::addColumn<QStringList>("dizio");
    QTest::addColumn<bool>("cancelInput");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("boxes"); // after the input box
    QTest::addColumn<QString>("codicecorrente");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("campoitaliano");

    const QStringList houses{"a01|casa|tr. casa|la nota", "a02|albero", "a03|Casa|x|y", "a04|tetto|t|fine"};
    // Two hits use four answers and the closing message the fifth. A04 and "TETTO" come from the
    // last entry, which is no hit.
    QTest::newRow("asa finds casa and Casa, in upper case, to the end")
        << houses << false << "asa" << "OOOOO"
        << QStringList{translation("CASA", "TR. CASA", "LA NOTA"), continua, translation("CASA", "X", "Y"), continua, fine}
        << "A04" << twelve({}) << "TETTO";
    QTest::newRow("Cancel in Continua keeps the hit shown")
        << houses << false << "CaS" << "OC" << QStringList{translation("CASA", "TR. CASA", "LA NOTA"), continua}
        << "A01" << twelve({"A01"}) << "CASA";
    QTest::newRow("Cancel in the translation box goes on")
        << houses << false << "tetto" << "COO" << QStringList{translation("TETTO", "T", "FINE"), continua, fine}
        << "A04" << twelve({}) << "TETTO";
    // An empty word is contained in any text, so a02 needs its own rule to be passed over: its
    // meaning is empty too.
    QTest::newRow("an empty word offers every meaning but an empty one")
        << QStringList{"a01|uno", "a02|", "a03|tre"} << false << "" << "OOOOO"
        << QStringList{translation("UNO"), continua, translation("TRE"), continua, fine} << "A03" << twelve({}) << "TRE";
    // The typed capitals match the lower-case accents. µ and ß have no capital within the code
    // page and must come through unchanged.
    QTest::newRow("accented letters in upper case; no capital outside the code page")
        << QStringList{"a01|perché più|µ-ß|è"} << false << "PIÙ" << "OOO"
        << QStringList{translation("PERCHÉ PIÙ", "µ-ß", "È"), continua, fine} << "A01" << twelve({}) << "PERCHÉ PIÙ";
    QTest::newRow("no hit still ends with its message")
        << houses << false << "zzz" << "O" << QStringList{fine} << "A04" << twelve({}) << "TETTO";
    // The word column is ignored here. Nothing is read, so a20 stays and campoitaliano remains
    // empty, unlike the row with an empty word that was confirmed.
    QTest::newRow("Cancel in the input box does nothing")
        << houses << true << "" << "" << QStringList{} << "a20" << twelve({"a20"}) << "";
}

// Runs one row through the Command3 search; the input box is checked by its kind and then skipped,
// so the boxes column starts at the box after it.
void TestItalianSearch::specifica()
{
    QFETCH(QStringList, dizio);
    QFETCH(bool, cancelInput);
    QFETCH(QString, word);
    QFETCH(QString, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, codicecorrente);
    QFETCH(QStringList, cells);
    QFETCH(QString, campoitaliano);

    ItalianRig rig;
    rig.writeDizio(entries(dizio));
    // A missing optional stands for Cancel and an optional holding an empty string for OK with
    // nothing typed; the two lead to different results.
    rig.dialogs.answerInput(cancelInput ? std::nullopt : std::optional<QString>(word));
    rig.answers(answers);
    rig.search.Command3_Click();

    QCOMPARE(rig.dialogs.boxes().first().kind, ScriptedDialogs::Kind::Input);
    QCOMPARE(rig.dialogs.texts().mid(1), boxes);
    QCOMPARE(rig.m.codicecorrente, codicecorrente);
    QCOMPARE(rig.cellCodes(), cells);
    QCOMPARE(rig.m.campoitaliano, campoitaliano);
    QCOMPARE(rig.m.lineadisplay, QString());
}

// Checks the look of each box in the Command3 search, first stopping at a hit, then running to the
// end on the same rig. The second run thus starts with A01 and A02 still drawn and shows that the
// end removes them.
void TestItalianSearch::specificaBoxes()
{
    ItalianRig rig;
    rig.writeDizio(entries({"a01a02|casa|tr|n"}));
    rig.dialogs.answerInput(QStringLiteral("casa"));
    rig.answers(QStringLiteral("OC"));
    rig.search.Command3_Click();

    const auto &b = rig.dialogs.boxes();
    QCOMPARE(b[0].text, QStringLiteral("Ricerca la parola"));
    QCOMPARE(b[0].title, QStringLiteral("CERCA"));
    QCOMPARE(b[0].defaultText, QString());
    QCOMPARE(b[1].title, QStringLiteral("Traduzione"));
    QCOMPARE(b[2].title, QStringLiteral("Ricerca italiano-geroglifico"));
    // the upper-case codes find the lower-case picture files
    QVERIFY(rig.display.hasPicture(0));
    QVERIFY(rig.display.hasPicture(1));
    QCOMPARE(rig.cellCodes(), twelve({"A01", "A02"}));
    QCOMPARE(rig.m.campotraslitterazione, QStringLiteral("TR"));
    QCOMPARE(rig.m.camponote, QStringLiteral("N"));

    rig.dialogs.clear();
    rig.dialogs.answerInput(QStringLiteral("zzz"));
    rig.answers(QStringLiteral("O"));
    rig.search.Command3_Click();
    const auto &end = rig.dialogs.boxes().last();
    QCOMPARE(end.text, fine);
    QCOMPARE(end.title, QStringLiteral("SISTEMA:"));
    QCOMPARE(end.icon, platform::Icon::Exclamation);
    QCOMPARE(end.buttons, platform::Buttons::Ok);
    QCOMPARE(rig.cellCodes(), twelve({}));
}

// Compares containsUpper(), which works on the stored bytes, with the plain route of decoding,
// converting to upper case and searching. The seed is fixed, so a failure comes back on each run.
void TestItalianSearch::specificaMatchesTheUpperCaseText()
{
    // the byte match against the upper case of the decoded meaning, over every byte of the code page
    QRandomGenerator random(1252);
    // Returns 0 to most bytes; the + 1 is needed because bounded() excludes its upper limit.
    const auto bytes = [&](int most) {
        QByteArray out;
        // Half the bytes are arbitrary and half come from ten chosen ones, so that matching pairs
        // of cases turn up often. In "\xb5s" the escape ends before the s, which is no hex digit,
        // so the literal does hold ten bytes.
        for (int k = random.bounded(most + 1); k > 0; --k)
            out += char(random.bounded(2) ? random.bounded(256) : "aAeE\xe0\xc0\xff\x9f\xb5s"[random.bounded(10)]);
        return out;
    };
    for (int round = 0; round < 20000; ++round) {
        const QByteArray text = bytes(6);
        // a piece of the text itself half the time, so that hits are frequent
        const QByteArray typed = random.bounded(2) && !text.isEmpty()
            ? text.mid(random.bounded(int(text.size())), random.bounded(3) + 1)
            : bytes(2);
        // containsUpper() expects its word already in upper case and as bytes, so the typed bytes
        // are decoded, converted and encoded again before the call.
        const QString word = dictionary::maiuscolo(platform::fromCp1252(typed));
        const bool expected = dictionary::maiuscolo(platform::fromCp1252(text)).contains(word);
        // Both values are reported in hex because the random bytes may not be printable; QFAIL
        // leaves the test at the first mismatch.
        if (dictionary::containsUpper(text, platform::toCp1252(word).value()) != expected)
            QFAIL(qPrintable(QStringLiteral("%1 in %2").arg(QString::fromLatin1(typed.toHex()),
                                                          QString::fromLatin1(text.toHex()))));
    }
}

// Shows that the window's list owns its strings and does not hold on to the dictionary it was
// built from.
void TestItalianSearch::listKeepsNoSnapshot()
{
    // the list is a copy: once the file changes, its old reading is given back
    ItalianRig rig;
    rig.writeDizio(entries({"a01|casa", "a02|albero"}));
    rig.search.start();
    // A weak pointer does not keep the reading alive, so its expiry below means that neither the
    // store nor the search still holds it.
    const std::weak_ptr<const dictionary::Dictionary> old = rig.store.read();
    rig.writeDizio(entries({"a01|casa", "a02|albero", "a03|tetto"}));
    QCOMPARE(rig.store.read()->size(), 3);
    QVERIFY(old.expired());
    // The list still has the two old words: a changed file does not reach it until it is built
    // again.
    QCOMPARE(listed(rig.search), (QStringList{"albero", "casa"}));
    // and the list goes with the window
    rig.search.Command2_Click();
    QCOMPARE(rig.search.combo1Count(), 0);
}

// No dictionary is written here. The window opens all the same with an empty list, and the start
// and both searches each report the missing file.
void TestItalianSearch::missingDictionary()
{
    ItalianRig rig;
    rig.dialogs.answerOk(3);
    rig.search.start();
    QVERIFY(rig.search.open());
    QVERIFY(listed(rig.search).isEmpty());
    rig.search.setText(QStringLiteral("casa"));
    rig.search.Command1_Click();
    rig.dialogs.answerInput(QStringLiteral("casa"));
    rig.search.Command3_Click();

    const QStringList texts = rig.dialogs.texts();
    QCOMPARE(texts.size(), 4);
    // Box 2 is the input box of the Command3 search, so it is left out; the other three are error
    // boxes.
    for (int i : {0, 1, 3}) {
        QVERIFY(texts[i].contains(QStringLiteral("dizio.txt")));
        QCOMPARE(rig.dialogs.boxes()[i].icon, platform::Icon::Critical);
    }
    // The old sign is still there: a search that cannot read the file neither clears the display
    // nor shows its closing message.
    QCOMPARE(rig.cellCodes(), twelve({"a20"}));
    QCOMPARE(platform::BusyPointer::depth(), 0);
}

// The file ends after three of the four fields of its second entry. The fields that could be read
// overwrite the shared ones, while the note keeps the value of the entry before.
void TestItalianSearch::brokenEnd()
{
    ItalianRig rig;
    rig.writeDizio(dizioBytes(entries({"a01|casa|t1|n1"})) + "\"a02\"\r\n\"mezza\"\r\n\"tm\"\r\n");
    rig.dialogs.answerOk();
    rig.search.start();
    // the half entry is left out of the list, and the user is told
    QCOMPARE(listed(rig.search), QStringList{"casa"});
    QVERIFY(rig.dialogs.texts().last().contains(QStringLiteral("incompleta")));
    // what the failed reading of the half entry stored
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("mezza"));
    QCOMPARE(rig.m.campotraslitterazione, QStringLiteral("tm"));
    QCOMPARE(rig.m.camponote, QStringLiteral("n1"));

    rig.dialogs.clear();
    rig.dialogs.answerInput(QStringLiteral("casa"));
    rig.answers(QStringLiteral("OOOO"));
    rig.search.Command3_Click();
    // The broken end brings a warning but does not replace the closing message, which still
    // follows it; that accounts for the four answers queued after the input.
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("CERCA | Traduzione | Ricerca italiano-geroglifico | ATTENZIONE | SISTEMA:"));
    QVERIFY(rig.dialogs.texts().at(3).contains(QStringLiteral("incompleta")));
    QCOMPARE(rig.dialogs.texts().at(4), fine);
    // The current code stays with the last complete entry. "mezza" is in lower case because the
    // conversion did not reach the half entry, whereas "N1" was converted with the first.
    QCOMPARE(rig.m.codicecorrente, QStringLiteral("A01"));
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("mezza"));
    QCOMPARE(rig.m.camponote, QStringLiteral("N1"));
}

QTEST_GUILESS_MAIN(TestItalianSearch)
#include "tst_italiansearch.moc"
