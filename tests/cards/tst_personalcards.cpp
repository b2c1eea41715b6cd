/*
 * Checks the three commands of the personal tab against the files they change. setUp writes a
 * small card folder and opens tab 26; a test then types a name, queues the answers to the expected
 * boxes and runs a command. Most tests take a snapshot of all files beforehand, edit it into the
 * expected result and compare it with the folder afterwards, so an unwanted change to another file
 * fails as well. speciale.txt holds the list of personal cards and schedepref.txt the current one.
 */
#include "cardsrig.h"

#include <QDir>
#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// The personal tab's commands: "carica", crea and "Elimina Scheda".
class TestPersonalCards : public QObject
{
    Q_OBJECT

private slots:
    // The tables vary the typed name and the files; the matching slots hold the steps.
    void caricaExisting_data();
    void caricaExisting();
    void caricaNew();
    void refused_data();
    void refused();
    void eliminaOnlyCard();
    void elimina_data();
    void elimina();
    void eliminaCancelled();
    void failedWrites_data();
    void failedWrites();
};

namespace {

const QString refusalText = QStringLiteral(
    "Hai inserito dei caratteri di punteggiatura non ammessi nei nomi dei file \r\rRidigita il nome usando solo lettere.");
// Comparing these bytes later shows whether a command reached outside the card folder.
const QByteArray dizio = "\"a01\"\r\n\"uomo\"\r\n\"s\"\r\n\"\"\r\n";

QString confirmation(const QString &n)
{
    return QStringLiteral("Attenzione cliccando su Ok la scheda ") + n
           + QStringLiteral(" verrà cancellata definitivamente ! \r\r");
}

// The personal tab open on MIA, the only personal card, beside dizio.txt and a built-in card.
void setUp(CardsRig &rig, const QByteArray &speciale = "MIA\r\n")
{
    // All files must exist before the two calls at the end, which read them: Form_Load the first
    // card, the tab click the lists and MIA.
    rig.install.write(QStringLiteral("dizio.txt"), dizio);
    rig.writeCard(QStringLiteral("Uomini"), cardBytes({"a01", "a02"}));
    rig.writeCard(QStringLiteral("speciale"), speciale);
    rig.writeCard(QStringLiteral("schedepref"), "MIA\r\n");
    rig.writeCard(QStringLiteral("MIA"), cardBytes({"d01", "d02"}));
    rig.cards.Form_Load();
    rig.cards.TabStrip1_Click(26);
}

} // namespace

void TestPersonalCards::caricaExisting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("missingPicture");
    QTest::addColumn<QStringList>("shown");
    // foo finds the card FOO, because the command turns the name into upper case.
    QTest::newRow("typed in lower case") << "foo" << "" << QStringList({"b01", "b02", "b03"});
    QTest::newRow("third picture missing") << "FOO" << "b03" << QStringList({"b01", "b02"});
}

void TestPersonalCards::caricaExisting()
{
    QFETCH(QString, typed);
    QFETCH(QString, missingPicture);
    QFETCH(QStringList, shown);
    CardsRig rig;
    setUp(rig, "MIA\r\nFOO\r\n");
    // setUp has listed FOO without a card file; writing it now is early enough, since the card is
    // read by the command.
    rig.writeCard(QStringLiteral("FOO"), cardBytes({"b01", "b02", "b03"}));
    if (!missingPicture.isEmpty())
        QVERIFY(QFile::remove(rig.install.host(QStringLiteral("GR/") + missingPicture + QStringLiteral(".gif"))));
    // Taken after the picture was removed, so the snapshot already lacks it and only the command's
    // own changes show up.
    auto before = rig.files();
    rig.loads.clear();

    rig.cards.setCombo1Text(typed);
    rig.cards.Command1_Click();
    QCOMPARE(rig.shown(), shown);
    // The letter case of this path differs from the one Form_Load uses, and the comparison is
    // case-sensitive, so the two expected paths cannot be swapped.
    QCOMPARE(rig.loads.first(), QStringLiteral("C:\\programmi\\sabrel\\GR\\b01.gif"));
    QCOMPARE(rig.cards.tabCaption(26), QStringLiteral("FOO"));
    QCOMPARE(rig.cards.combo1Text(), QStringLiteral("FOO"));
    // FOO is already in the list and is not added a second time.
    QCOMPARE(rig.cards.combo1List(), QStringList({"MIA", "FOO"}));
    // only the current card changed: the card is neither made again nor rewritten
    before[QStringLiteral("Cartavo/schedepref.txt")] = "FOO\r\n";
    QCOMPARE(rig.files(), before);
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

void TestPersonalCards::caricaNew()
{
    CardsRig rig;
    setUp(rig);
    auto before = rig.files();
    // The accented letter tests both the change to upper case and the encoding of the files.
    rig.cards.setCombo1Text(QString::fromUtf8("città nuova"));
    rig.cards.Command1_Click();
    const QString n = QString::fromUtf8("CITTÀ NUOVA");
    QCOMPARE(rig.shown(), QStringList({"a01"}));
    QCOMPARE(rig.cards.tabCaption(26), n);
    QCOMPARE(rig.cards.combo1Text(), n);
    QCOMPARE(rig.cards.combo1List(), QStringList({"MIA", n}));
    // À is written as the single byte C0, not as UTF-8. The escape ends at the blank, which is no
    // hex digit.
    before[QStringLiteral("Cartavo/speciale.txt")] = "MIA\r\nCITT\xC0 NUOVA\r\n";
    before[QStringLiteral("Cartavo/schedepref.txt")] = "CITT\xC0 NUOVA\r\n";
    // The file name keeps the accented letter as text; the new card itself holds the single sign
    // a01.
    before[QStringLiteral("Cartavo/") + n + QStringLiteral(".txt")] = "a01\r\n";
    QCOMPARE(rig.files(), before);
    QVERIFY(rig.dialogs.boxes().isEmpty());

    // the tab change finds the new card as the current one
    rig.cards.TabStrip1_Click(1);
    // Going away and back reads the lists again, which proves that the files and not just the
    // controls name the new card.
    rig.cards.TabStrip1_Click(26);
    QCOMPARE(rig.cards.combo1Text(), n);
    QCOMPARE(rig.shown(), QStringList({"a01"}));
}

void TestPersonalCards::refused_data()
{
    QTest::addColumn<QString>("typed");
    // Chooses the command: true runs Command1_Click, false Command3_Click. Both refuse with the
    // same box.
    QTest::addColumn<bool>("carica");
    QTest::newRow("extension typed: carica") << "x.txt" << true;
    QTest::newRow("out of the card folder: carica") << "..\\dizio" << true;
    QTest::newRow("out of the card folder: Elimina Scheda") << "..\\dizio" << false;
    QTest::newRow("slash") << "a/b" << true;
    QTest::newRow("star") << "a*" << false;
    QTest::newRow("colon") << "c:dizio" << true;
    QTest::newRow("question mark") << "?" << true;
    QTest::newRow("control character") << "a\x01" << true;
    QTest::newRow("empty: carica") << "" << true;
    QTest::newRow("empty: Elimina Scheda") << "" << false;
    // A comma separates entries when a card file is read, so it cannot be part of a name.
    QTest::newRow("comma") << "a,b" << true;
    QTest::newRow("double quote") << "a\"b" << true;
    // Blanks at either end are refused, not cut off; a blank inside a name is allowed, as
    // caricaNew shows.
    QTest::newRow("leading blank") << " a" << true;
    QTest::newRow("trailing blank") << "a " << false;
    // The name files hold one byte per character, and this letter has none there.
    QTest::newRow("outside the code page") << QString::fromUtf8("ω") << true;
    // Built-in names are refused in any letter case, so neither command can touch their files.
    QTest::newRow("built-in card: carica") << "uomini" << true;
    QTest::newRow("built-in card: Elimina Scheda") << "Uomini" << false;
    QTest::newRow("built-in card with accent") << QString::fromUtf8("divinità") << false;
    // The two list files lie in the same folder as the cards, so their own names must not pass as
    // cards.
    QTest::newRow("list of names: carica") << "speciale" << true;
    QTest::newRow("list of names: Elimina Scheda") << "Speciale" << false;
    QTest::newRow("current card") << "schedepref" << false;
}

void TestPersonalCards::refused()
{
    QFETCH(QString, typed);
    QFETCH(bool, carica);
    CardsRig rig;
    // Two names are listed, so the box for an only card cannot come in place of the refusal.
    setUp(rig, "MIA\r\nFOO\r\n");
    const auto before = rig.files();
    const auto shown = rig.shown();

    rig.cards.setCombo1Text(typed);
    rig.dialogs.answerOk();
    if (carica)
        rig.cards.Command1_Click();
    else
        rig.cards.Command3_Click();
    // Exactly one box: a refused deletion never gets as far as asking for confirmation.
    QCOMPARE(rig.dialogs.boxes().size(), 1);
    verifyBox(rig.dialogs.boxes()[0], refusalText, QStringLiteral("Attenzione:"), Buttons::Ok, Icon::Exclamation);
    // dizio.txt, the built-in card and the two lists stay byte for byte
    QCOMPARE(rig.files(), before);
    QCOMPARE(rig.shown(), shown);
    // The refused name must not become the caption of the tab.
    QCOMPARE(rig.cards.tabCaption(26), QStringLiteral("MIA"));
}

void TestPersonalCards::eliminaOnlyCard()
{
    CardsRig rig;
    setUp(rig);
    const auto before = rig.files();
    // Nothing is typed here: the text is still MIA, set when the tab was opened.
    rig.dialogs.answerOk();
    rig.cards.Command3_Click();
    // The refusal is the only box; no confirmation follows and the files stay as they were.
    QCOMPARE(rig.dialogs.boxes().size(), 1);
    verifyBox(rig.dialogs.boxes()[0],
              QString::fromUtf8("Attenzione non è possibile eliminare questa scheda poichè è l'unica \r\r"
                                "Procedere aggiungendo una nuova scheda e successivamente cancellare questa."),
              QStringLiteral("Messaggio di sistema !"), Buttons::Ok, Icon::Critical);
    QCOMPARE(rig.files(), before);
}

void TestPersonalCards::elimina_data()
{
    QTest::addColumn<QByteArray>("speciale");
    QTest::addColumn<QString>("typed");
    // False leaves FOO.txt unwritten, to delete a name whose file is already gone.
    QTest::addColumn<bool>("cardFile");
    QTest::addColumn<QByteArray>("specialeAfter");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("listed");
    // MIA goes, and FOO, the first name left in the list, becomes current.
    QTest::newRow("the current card") << QByteArray("MIA\r\nFOO\r\nBAR\r\n") << "MIA" << true
                                      << QByteArray("FOO\r\nBAR\r\n") << "FOO" << QStringList({"FOO", "BAR"});
    QTest::newRow("another card: the first left becomes current")
        << QByteArray("MIA\r\nFOO\r\nBAR\r\n") << "BAR" << true << QByteArray("MIA\r\nFOO\r\n") << "MIA"
        << QStringList({"MIA", "FOO"});
    QTest::newRow("typed in lower case, as carica takes it")
        << QByteArray("MIA\r\nFOO\r\n") << "foo" << true << QByteArray("MIA\r\n") << "MIA" << QStringList({"MIA"});
    QTest::newRow("a name that stands twice goes twice")
        << QByteArray("FOO\r\nMIA\r\nFOO\r\n") << "FOO" << true << QByteArray("MIA\r\n") << "MIA"
        << QStringList({"MIA"});
    // The empty line is dropped from the file and passed over when the next current card is
    // chosen, yet the list on screen still has an empty entry.
    QTest::newRow("the first name left that is not empty")
        << QByteArray("FOO\r\n\r\nMIA\r\n") << "FOO" << true << QByteArray("MIA\r\n") << "MIA"
        << QStringList({"", "MIA"});
    QTest::newRow("a card file already missing") << QByteArray("MIA\r\nFOO\r\n") << "FOO" << false
                                                 << QByteArray("MIA\r\n") << "MIA" << QStringList({"MIA"});
    // Two lines count as two names, so the box for an only card does not come. Both go at once,
    // which leaves speciale.txt empty and no current card.
    QTest::newRow("the last name, listed twice") << QByteArray("FOO\r\nFOO\r\n") << "FOO" << true << QByteArray()
                                                 << "" << QStringList();
}

void TestPersonalCards::elimina()
{
    QFETCH(QByteArray, speciale);
    QFETCH(QString, typed);
    QFETCH(bool, cardFile);
    QFETCH(QByteArray, specialeAfter);
    QFETCH(QString, current);
    QFETCH(QStringList, listed);
    CardsRig rig;
    setUp(rig, speciale);
    if (cardFile)
        rig.writeCard(QStringLiteral("FOO"), cardBytes({"c01"}));
    // Present in every row, so rows that delete another card also prove that BAR.txt is left
    // alone.
    rig.writeCard(QStringLiteral("BAR"), cardBytes({"c02"}));
    // The box and the file name use the upper-case form, whatever was typed.
    const QString n = typed.toUpper();
    auto before = rig.files();

    rig.cards.setCombo1Text(typed);
    rig.dialogs.answerOk();
    rig.cards.Command3_Click();
    QCOMPARE(rig.dialogs.boxes().size(), 1);
    verifyBox(rig.dialogs.boxes()[0], confirmation(n), QStringLiteral("Eliminazione scheda"), Buttons::OkCancel,
              Icon::Critical);
    // Removing a key that is not there does nothing, which suits the row without a card file.
    before.remove(QStringLiteral("Cartavo/") + n + QStringLiteral(".txt"));
    before[QStringLiteral("Cartavo/speciale.txt")] = specialeAfter;
    // With no card left, current is empty and the file holds just CR LF.
    before[QStringLiteral("Cartavo/schedepref.txt")] = current.toLatin1() + "\r\n";
    QCOMPARE(rig.files(), before);
    QCOMPARE(rig.cards.tabCaption(26), current);
    QCOMPARE(rig.cards.combo1List(), listed);
    // The text is emptied even though the caption already names the new current card.
    QCOMPARE(rig.cards.combo1Text(), QString());
    // the buttons still show the card that was current
    QCOMPARE(rig.shown(), QStringList({"d01", "d02"}));
}

void TestPersonalCards::eliminaCancelled()
{
    CardsRig rig;
    setUp(rig, "MIA\r\nFOO\r\n");
    rig.writeCard(QStringLiteral("FOO"), cardBytes({"c01"}));
    const auto before = rig.files();
    rig.cards.setCombo1Text(QStringLiteral("FOO"));
    // Cancel must leave everything as it was, the typed name included, so the user can try again.
    rig.dialogs.answer(Answer::Cancel);
    rig.cards.Command3_Click();
    QCOMPARE(rig.dialogs.boxes().size(), 1);
    QCOMPARE(rig.files(), before);
    QCOMPARE(rig.cards.combo1Text(), QStringLiteral("FOO"));
    QCOMPARE(rig.cards.combo1List(), QStringList({"MIA", "FOO"}));
}

// A file that cannot be written (a folder stands in its place) is named in a
// box; the command stops there and no list names a card that is not there.
// carica has made the name current before crea fails.
void TestPersonalCards::failedWrites_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<bool>("carica");
    QTest::addColumn<QString>("typed");
    // What schedepref.txt should hold after the failure; null means that it is not expected as a
    // file, because a folder stands in its place.
    QTest::addColumn<QByteArray>("schedepref");
    QTest::newRow("carica: schedepref.txt") << "schedepref.txt" << true << "NUOVA" << QByteArray();
    QTest::newRow("crea: the card") << "NUOVA.txt" << true << "NUOVA" << QByteArray("NUOVA\r\n");
    // The expected files do not include NUOVA.txt, so a card that could not be listed must not
    // stay behind.
    QTest::newRow("crea: speciale.txt") << "speciale.txt" << true << "NUOVA" << QByteArray("NUOVA\r\n");
    // FOO.txt and speciale.txt must survive: when the current card cannot be written, nothing has
    // been deleted yet.
    QTest::newRow("Elimina Scheda: schedepref.txt") << "schedepref.txt" << false << "FOO" << QByteArray();
}

void TestPersonalCards::failedWrites()
{
    QFETCH(QString, blocked);
    QFETCH(bool, carica);
    QFETCH(QString, typed);
    QFETCH(QByteArray, schedepref);
    CardsRig rig;
    setUp(rig, "MIA\r\nFOO\r\n");
    rig.writeCard(QStringLiteral("FOO"), cardBytes({"c01"}));
    const QString blockedPath = rig.install.host(QStringLiteral("Cartavo/") + blocked);
    // The file has to go first, since a folder cannot be made under a name that is taken. The
    // result is not checked because NUOVA.txt does not exist at this point.
    QFile::remove(blockedPath);
    QVERIFY(QDir().mkpath(blockedPath));
    // Taken with the folder already in place, so it describes the state the failing command starts
    // from.
    auto before = rig.files();
    if (!schedepref.isNull())
        before[QStringLiteral("Cartavo/schedepref.txt")] = schedepref;

    rig.cards.setCombo1Text(typed);
    // Elimina Scheda needs two answers, one for the confirmation and one for the write error;
    // carica uses just one of them.
    rig.dialogs.answerOk(2);
    if (carica)
        rig.cards.Command1_Click();
    else
        rig.cards.Command3_Click();
    // The error is the last box in each row, whether or not a confirmation came before it.
    const auto &last = rig.dialogs.boxes().last();
    QVERIFY2(last.text.contains(QStringLiteral("Impossibile scrivere")), qPrintable(last.text));
    QCOMPARE(int(last.icon), int(Icon::Critical));
    QCOMPARE(rig.files(), before);
    // The command must not clear the folder away to make room for its file.
    QVERIFY(QFileInfo(blockedPath).isDir());
}

// No widgets are used, so the tests run without a GUI application; the include below brings in the
// code moc makes for the class above.
QTEST_GUILESS_MAIN(TestPersonalCards)
#include "tst_personalcards.moc"
