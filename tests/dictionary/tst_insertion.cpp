/*
 * Tests adding an entry to dizio.txt and counting the entries, with no real windows: handlers are
 * called directly and box texts are set on the EntryInsertion. It shares the state m, the store
 * and the dialogs with the rig, and takes the codes of the new entry from m.lineadisplay.
 * Command8_Click() opens, setText() fills, Command1_Click() checks and appends, Command2_Click()
 * gives up. A refused entry leaves the file as it was, and apart from a duplicate it also leaves
 * the window open with its texts.
 */
#include "dictionary/entrycount.h"
#include "dictionary/entryinsertion.h"
#include "wordsrig.h"

#include <QDir>
#include <QTest>

namespace {

// The base is built before the members, so m, store and dialogs exist when insertion and count are
// tied to them. There is no dictionary file until a test writes one.
struct InsertionRig : WordsRig
{
    InsertionRig() : insertion(m, store, dialogs), count(m, store, dialogs)
    {
        // The callback holds this, so a rig has to stay where it was built.
        insertion.setChanged([this] { ++changes; });
        m.lineadisplay = QStringLiteral("a01a02");
    }
    // Opens the window and types the three boxes.
    void type(const QString &meaning, const QString &transliteration = QStringLiteral("?"),
              const QString &note = QStringLiteral("?"))
    {
        // Opening resets the three boxes, so it has to come before the texts. It needs a line that
        // is not empty, or a box appears and nothing opens.
        insertion.Command8_Click();
        insertion.setText(1, meaning);
        insertion.setText(2, transliteration);
        insertion.setText(3, note);
    }
    dictionary::EntryInsertion insertion;
    dictionary::EntryCount count;
    // How often the insertion reported a change to whoever shows its window.
    int changes = 0;
};

// Writes the four-line form: a01 becomes "a01" in quotes, then CR LF. toLatin1() has no euro sign
// and quotes inside a line are not treated, so rows that need such characters spell out their
// bytes.
QByteArray quoted(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += '"' + line.toLatin1() + "\"\r\n";
    return out;
}

const QString emptyMeaning = QStringLiteral("NON HAI INSERITO NULLA !\n\nRIDIGITA IL TESTO");
const QString quoteMessage =
    QStringLiteral("Non è possibile utilizzare le virgolette nella frase.\n\nSostituirle con parentesi.");
const QString noLine = QStringLiteral("NON HAI SCRITTO NULLA !");

} // namespace

// Each test builds its own rig, so no line, box text or counted change passes from one to the
// next.
class TestInsertion : public QObject
{
    Q_OBJECT

private slots:
    void openWindow();
    void refusals_data();
    void refusals();
    void duplicate();
    void appended_data();
    void appended();
    void brokenEnd_data();
    void brokenEnd();
    void failedAppend();
    void unreadableDictionary();
    void annulla();
    void count_data();
    void count();
    void countMissingDictionary();
};

void TestInsertion::openWindow()
{
    InsertionRig rig;
    // The rig starts with a01a02; the refusal needs an empty line.
    rig.m.lineadisplay.clear();
    rig.dialogs.answerOk();
    rig.insertion.Command8_Click();
    QCOMPARE(rig.dialogs.texts(), QStringList{noLine});
    const auto &b = rig.dialogs.boxes().first();
    QCOMPARE(b.title, QStringLiteral("ERRORE"));
    QCOMPARE(b.icon, platform::Icon::Question);
    QCOMPARE(b.buttons, platform::Buttons::Ok);
    QVERIFY(!rig.insertion.open());

    rig.m.lineadisplay = QStringLiteral("a01");
    rig.insertion.Command8_Click();
    QVERIFY(rig.insertion.open());
    // The required meaning opens empty, while the two optional boxes open with a question mark
    // that is written as it stands if left alone.
    QCOMPARE(rig.insertion.text(1), QString());
    QCOMPARE(rig.insertion.text(2), QStringLiteral("?"));
    QCOMPARE(rig.insertion.text(3), QStringLiteral("?"));
    // a window still open keeps what was typed
    rig.insertion.setText(1, QStringLiteral("sole"));
    rig.insertion.Command8_Click();
    QCOMPARE(rig.insertion.text(1), QStringLiteral("sole"));
    // a new opening starts afresh
    rig.insertion.Command2_Click();
    // Giving up closed the window, so this click is a new opening and "sole" is gone.
    rig.insertion.Command8_Click();
    QCOMPARE(rig.insertion.text(1), QString());
}

// Besides one row for each refusal there are rows that break two rules at once; they fix which
// message wins.
void TestInsertion::refusals_data()
{
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("transliteration");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("line"); // at the time of Conferma
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");

    const int critical = int(platform::Icon::Critical);
    const int exclamation = int(platform::Icon::Exclamation);
    const int question = int(platform::Icon::Question);
    QTest::newRow("empty meaning") << "" << "?" << "?" << "a01" << emptyMeaning << "ERRORE" << critical;
    // The empty meaning is reported although both other boxes hold quotes.
    QTest::newRow("empty meaning before a quote elsewhere")
        << "" << "a \"b\"" << "\"" << "a01" << emptyMeaning << "ERRORE" << critical;
    QTest::newRow("quote in the meaning") << "il \"sole\"" << "?" << "?" << "a01" << quoteMessage << "ATTENZIONE" << exclamation;
    QTest::newRow("quote in the transliteration only")
        << "sole" << "r\"a" << "?" << "a01" << quoteMessage << "ATTENZIONE" << exclamation;
    QTest::newRow("quote in the note") << "sole" << "?" << "\"" << "a01" << quoteMessage << "ATTENZIONE" << exclamation;
    // The unwritable character stands in the first box and the quote in the last, yet the quote is
    // reported: all boxes are searched for quotes before any is checked for characters.
    QTest::newRow("quote before a character the file cannot hold")
        << "sole \u65E5" << "?" << "\"" << "a01" << quoteMessage << "ATTENZIONE" << exclamation;
    QTest::newRow("a character the file cannot hold")
        << "sole" << "r\u0101" << "?" << "a01"
        << "Il carattere \u0101 non può essere scritto nel file dizio.txt.\n\nSostituirlo con un altro carattere."
        << "ATTENZIONE" << exclamation;
    // This character takes two QChars in a QString; the message has to show the pair, not half of
    // it.
    QTest::newRow("a character beyond the basic plane")
        << "sole \U00013080" << "?" << "?" << "a01"
        << "Il carattere \U00013080 non può essere scritto nel file dizio.txt.\n\nSostituirlo con un altro carattere."
        << "ATTENZIONE" << exclamation;
    // The line was good when the window opened, so it has to be checked again at Conferma.
    QTest::newRow("the line cleared while the window was open")
        << "sole" << "?" << "?" << "" << noLine << "ERRORE" << question;
}

void TestInsertion::refusals()
{
    QFETCH(QString, meaning);
    QFETCH(QString, transliteration);
    QFETCH(QString, note);
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, icon);

    InsertionRig rig;
    // An entry with other codes, so that no row is refused as a duplicate.
    const QByteArray before = dizioBytes(entries({"a05|altro"}));
    rig.writeDizio(before);
    rig.type(meaning, transliteration, note);
    // Set after type(), which needs a filled line to open the window; the last row empties it only
    // here.
    rig.m.lineadisplay = line;
    rig.dialogs.answerOk();
    rig.insertion.Command1_Click();

    // One message even where two rules are broken.
    QCOMPARE(rig.dialogs.texts(), QStringList{message});
    QCOMPARE(rig.dialogs.boxes().first().title, title);
    QCOMPARE(int(rig.dialogs.boxes().first().icon), icon);
    QCOMPARE(rig.dialogs.boxes().first().buttons, platform::Buttons::Ok);
    // the window stays with its texts; nothing is written
    QVERIFY(rig.insertion.open());
    QCOMPARE(rig.insertion.text(1), meaning);
    QCOMPARE(rig.insertion.text(2), transliteration);
    QCOMPARE(rig.insertion.text(3), note);
    QCOMPARE(rig.dizio(), before);
}

void TestInsertion::duplicate()
{
    InsertionRig rig;
    // The match is the second of three entries. Its note "seconda" in camponote shows that reading
    // stopped there; going on to the end would leave "terza".
    const QByteArray before = dizioBytes(entries({"a01|uno|t|prima", "a01a02|doppio|t|seconda", "a03|tre|t|terza"}));
    rig.writeDizio(before);
    rig.m.campoitaliano = QStringLiteral("tenuto");
    rig.m.campotraslitterazione = QStringLiteral("tenuta");
    rig.type(QStringLiteral("altro significato"));
    rig.dialogs.answerOk();
    rig.insertion.Command1_Click();

    QCOMPARE(rig.dialogs.texts(), QStringList{"Questa parola esiste già !"});
    QCOMPARE(rig.dialogs.boxes().first().title, QStringLiteral("ERRORE"));
    QCOMPARE(rig.dialogs.boxes().first().icon, platform::Icon::None);
    // The one refusal that closes the window: the typed meaning is dropped.
    QVERIFY(!rig.insertion.open());
    QCOMPARE(rig.dizio(), before);
    // only the note of each entry read is kept
    QCOMPARE(rig.m.camponote, QStringLiteral("seconda"));
    // Set to marker values before the insertion, so any write to these two fields would show.
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("tenuto"));
    QCOMPARE(rig.m.campotraslitterazione, QStringLiteral("tenuta"));
}

void TestInsertion::appended_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no dictionary file
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QByteArray>("after");
    // The note of the last entry read while looking for a duplicate: n1 if the file has its one
    // entry, or the test's own "keep" if nothing was read.
    QTest::addColumn<QString>("camponote");

    const QByteArray one = quoted({"a01", "uno", "", "n1"});
    // A missing file is no error for an insertion; it counts as an empty dictionary and is
    // created.
    QTest::newRow("no dictionary: a new file of four lines")
        << QByteArray() << "a01a02" << QStringList{"sole", "ra", "nota"} << quoted({"a01a02", "sole", "ra", "nota"})
        << "keep";
    QTest::newRow("untouched optional boxes write their question marks")
        << one << "a03" << QStringList{"luna", "?", "?"} << one + quoted({"a03", "luna", "?", "?"}) << "n1";
    // The file already has a01, so the search for duplicates has to tell A01 from it.
    QTest::newRow("a line in another letter case is a new entry")
        << one << "A01" << QStringList{"maiuscolo", "?", "?"} << one + quoted({"A01", "maiuscolo", "?", "?"}) << "n1";
    // Cutting two bytes removes the CR LF. It has to be written before the entry, or "a03" would
    // continue the line of the note.
    QTest::newRow("no line end at the end of the file: one first")
        << one.chopped(2) << "a03" << QStringList{"luna", "", ""} << one + quoted({"a03", "luna", "", ""}) << "n1";
    // The lone LF stays as it is, with no CR LF added: an extra line end would make a blank line,
    // which reads as the start of an unfinished entry.
    QTest::newRow("a lone LF ends the last line")
        << one.chopped(2) + "\n" << "a03" << QStringList{"luna", "", ""}
        << one.chopped(2) + "\n" + quoted({"a03", "luna", "", ""}) << "n1";
    // An empty but not null array, so this row does write a file, of zero bytes; the null one of
    // the first row means no file.
    QTest::newRow("an empty file") << QByteArray("") << "a03" << QStringList{"luna", "", ""}
                                   << quoted({"a03", "luna", "", ""}) << "keep";
    // A meaning of three blanks is not an empty meaning and is stored untrimmed. The comma needs
    // no special care inside the quotes.
    QTest::newRow("blanks only, a comma, the missing sign")
        << one << "a01p47" << QStringList{"   ", "a, b", "?"} << one + quoted({"a01p47", "   ", "a, b", "?"}) << "n1";
    // The euro sign is one byte, 80 hex, as in Windows-1252. quoted() could not produce it, so the
    // bytes are written out.
    QTest::newRow("accented letters in the code page")
        << one << "a04" << QStringList{"città €", "?", "?"} << one + QByteArray("\"a04\"\r\n\"citt\xE0 \x80\"\r\n\"?\"\r\n\"?\"\r\n")
        << "n1";
}

void TestInsertion::appended()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, line);
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, after);
    QFETCH(QString, camponote);

    InsertionRig rig;
    if (!before.isNull())
        rig.writeDizio(before);
    rig.m.camponote = QStringLiteral("keep");
    // Before type(), since the window does not open on an empty line.
    rig.m.lineadisplay = line;
    rig.type(typed[0], typed[1], typed[2]);
    // Puts a sign into the first cell, so that a later check can notice an insertion that clears
    // or redraws the display.
    rig.display.show(0, rig.m.dirgeroglifici, QStringLiteral("a01"), 0);
    rig.insertion.Command1_Click();

    // An empty string means no box at all came up; success is silent.
    QCOMPARE(rig.dialogs.shown(), QString());
    QVERIFY(!rig.insertion.open());
    QCOMPARE(rig.dizio(), after);
    QCOMPARE(rig.m.camponote, camponote);
    // the main window's line and display stay as they were
    QCOMPARE(rig.m.lineadisplay, line);
    QCOMPARE(rig.cellCodes(), twelve({"a01"}));

    // every later reader finds the new entry, last in the file
    const auto d = rig.store.read();
    // The file has to end on a complete entry, or the next insertion would be refused.
    QVERIFY(!d->brokenAtEnd());
    // Field 0 holds the codes and field 1 the meaning.
    QCOMPARE(d->field(d->size() - 1, 0), line);
    QCOMPARE(d->field(d->size() - 1, 1), typed[0]);
}

// The expected number counts lines of the file from 1, not entries, so it depends on whether
// entries take four lines or one.
void TestInsertion::brokenEnd_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("line"); // where the unfinished entry begins

    const QByteArray a05 = dizioBytes(entries({"a05|altro|t|n5"}));
    QTest::newRow("half entry") << a05 + "\"a06\"\r\n\"mezza\"\r\n" << 5;
    QTest::newRow("a blank line after the last entry") << a05 + "\r\n" << 5;
    // the new entry would close the note's quote and be swallowed into it
    QTest::newRow("last quote open") << a05.chopped(3) << 1;
    QTest::newRow("last quote open, then CR LF") << a05.chopped(3) + "\r\n" << 1;
    QTest::newRow("last quote open, lone LF line ends")
        << QByteArray("\"a01\"\n\"uno\"\n\"\"\n\"\"\n\"a05\"\n\"altro\"\n\"t\"\n\"n5\n") << 5;
    QTest::newRow("one-line entries, quote open in the second")
        << QByteArray("\"a05\",\"altro\",\"t\",\"n5\"\r\n\"a06\",\"mez") << 2;
}

void TestInsertion::brokenEnd()
{
    QFETCH(QByteArray, before);
    QFETCH(int, line);
    InsertionRig rig;
    rig.writeDizio(before);
    rig.type(QStringLiteral("sole"), QStringLiteral("tr"), QStringLiteral("nota"));
    rig.dialogs.answerOk();
    rig.insertion.Command1_Click();

    QCOMPARE(rig.dialogs.texts(),
             QStringList{QStringLiteral("Il file C:\\programmi\\Sabrel\\dizio.txt finisce con una voce incompleta, "
                                        "che inizia alla riga %1: una voce scritta dopo di essa non sarebbe più "
                                        "ritrovata.\n\nCompletare o togliere l'ultima voce del file, poi confermare "
                                        "di nuovo.")
                             .arg(line)});
    QCOMPARE(rig.dialogs.boxes().first().icon, platform::Icon::Critical);
    QCOMPARE(rig.dialogs.boxes().first().title, QStringLiteral("ERRORE"));
    // The window stays open so that the user can mend the file and confirm again without typing
    // the texts anew.
    QVERIFY(rig.insertion.open());
    QCOMPARE(rig.insertion.text(1), QStringLiteral("sole"));
    QCOMPARE(rig.dizio(), before);

    // a duplicate before the unfinished entry is still found first
    rig.m.lineadisplay = QStringLiteral("a05");
    // Drops the first box, so the check below sees only what the second Conferma brings.
    rig.dialogs.clear();
    rig.dialogs.answerOk();
    rig.insertion.Command1_Click();
    // In the rows cut inside a05 itself the duplicate is that unfinished entry: its codes count
    // although its note has no closing quote.
    QCOMPARE(rig.dialogs.texts(), QStringList{"Questa parola esiste già !"});
    QCOMPARE(rig.dizio(), before);
}

// A missing file alone would simply be created, so the folder has to go as well before the append
// can fail.
void TestInsertion::failedAppend()
{
    InsertionRig rig;
    // the install folder gone: the file cannot be made
    QVERIFY(QDir(rig.install.host(QString())).removeRecursively());
    rig.type(QStringLiteral("sole"), QStringLiteral("ra"), QStringLiteral("nota"));
    rig.dialogs.answerOk();
    rig.insertion.Command1_Click();

    QCOMPARE(rig.dialogs.shown(), QStringLiteral("ERRORE"));
    QVERIFY(rig.dialogs.texts().first().contains(QStringLiteral("dizio.txt")));
    QVERIFY(rig.dialogs.texts().first().contains(QStringLiteral("La voce non è stata inserita.")));
    QCOMPARE(rig.dialogs.boxes().first().icon, platform::Icon::Critical);
    // The typed texts survive the failure, so the user can try again once the cause is gone.
    QVERIFY(rig.insertion.open());
    QCOMPARE(rig.insertion.text(1), QStringLiteral("sole"));
    QCOMPARE(rig.insertion.text(2), QStringLiteral("ra"));
    QCOMPARE(rig.insertion.text(3), QStringLiteral("nota"));
}

// Either the read or the append may be what fails here. The test asks only for a single error box
// that names the file, and for a window that keeps its text.
void TestInsertion::unreadableDictionary()
{
    InsertionRig rig;
    // a folder where the file should be: it can be neither read nor appended to
    QVERIFY(QDir().mkpath(rig.install.host(QStringLiteral("dizio.txt"))));
    rig.type(QStringLiteral("sole"));
    rig.dialogs.answerOk();
    rig.insertion.Command1_Click();

    QCOMPARE(rig.dialogs.shown(), QStringLiteral("ERRORE"));
    QVERIFY(rig.dialogs.texts().first().contains(QStringLiteral("dizio.txt")));
    QVERIFY(rig.insertion.open());
    QCOMPARE(rig.insertion.text(1), QStringLiteral("sole"));
}

void TestInsertion::annulla()
{
    InsertionRig rig;
    rig.type(QStringLiteral("sole"));
    rig.insertion.Command2_Click();
    QVERIFY(!rig.insertion.open());
    // The rig starts without a dictionary, so a file here could only come from the insertion.
    QVERIFY(!rig.install.exists(QStringLiteral("dizio.txt")));
    // Opening and closing each report a change; the lower bound leaves open whether setText()
    // reports one too.
    QVERIFY(rig.changes >= 2);
}

void TestInsertion::count_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("codicecorrente");

    QTest::newRow("12 entries") << 12 << "a01";
    // An existing dictionary with no entries counts as 0, unlike a missing one, which is an error.
    // The empty code leaves its place in the message blank.
    QTest::newRow("none, no code") << 0 << "";
    QTest::newRow("1000 entries") << 1000 << "p47";
}

void TestInsertion::count()
{
    QFETCH(int, entries);
    QFETCH(QString, codicecorrente);

    InsertionRig rig;
    QList<Entry> list;
    // Each meaning contains a comma, so a reader that split inside quotes would find too many
    // fields and a wrong total.
    for (int i = 0; i < entries; ++i)
        list.append({QStringLiteral("a%1").arg(i), QStringLiteral("voce, %1").arg(i), QString(), QString()});
    rig.writeDizio(list);
    rig.m.codicecorrente = codicecorrente;
    rig.dialogs.answerOk();
    rig.count.codice_Click();

    QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("Codice geroglifico: ") + codicecorrente
                                              + QStringLiteral("\n\nNumero totale di voci immesse:  ")
                                              + QString::number(entries)});
    const auto &b = rig.dialogs.boxes().first();
    QCOMPARE(b.title, QStringLiteral("Visualizza"));
    QCOMPARE(b.icon, platform::Icon::Information);
    QCOMPARE(b.buttons, platform::Buttons::Ok);
}

// Counting needs the file, while an insertion accepts its absence and creates it.
void TestInsertion::countMissingDictionary()
{
    InsertionRig rig;
    rig.dialogs.answerOk();
    rig.count.codice_Click();
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("ERRORE"));
    QVERIFY(rig.dialogs.texts().first().contains(QStringLiteral("dizio.txt")));
    QCOMPARE(rig.dialogs.boxes().first().icon, platform::Icon::Critical);

    // a half entry at the end is not counted, and the user learns why
    rig.writeDizio(dizioBytes(entries({"a01|uno", "a02|due"})) + "\"a03\"\r\n");
    // Only the boxes of the second click are to be checked.
    rig.dialogs.clear();
    // One click brings two boxes here: first the count, then the word about the incomplete entry.
    rig.dialogs.answerOk(2);
    rig.count.codice_Click();
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("Visualizza | Visualizza"));
    // The lone line "a03" is not a third entry, so the total stays at 2.
    QVERIFY(rig.dialogs.texts().first().endsWith(QStringLiteral(":  2")));
    QVERIFY(rig.dialogs.texts().last().contains(QStringLiteral("incompleta")));
}

// Runs under a QCoreApplication, so nothing in these tests may create a widget.
QTEST_GUILESS_MAIN(TestInsertion)
#include "tst_insertion.moc"
