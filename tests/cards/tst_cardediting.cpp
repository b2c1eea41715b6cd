/*
 * Drives aggiungi_Click and elimina_Click on a loaded card and checks the boxes, the bytes on disk
 * and the page shown. Each test builds its own CardsRig, puts lists and card on disk, loads the
 * form and the tab, sets lineadisplay, scripts the answers and only then clicks. edit takes the
 * ordinary outcomes from a table, noCardName a personal tab without a usable name, and failedWrite
 * a path that refuses the write. Where nothing may change, a state taken before the click is
 * compared with the one after it.
 */
#include "cardsrig.h"

#include <QDir>
#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// The menu "&Geroglifici" on built-in and personal cards.
class TestCardEditing : public QObject
{
    Q_OBJECT

private slots:
    void edit_data();
    void edit();
    void noCardName_data();
    void noCardName();
    void failedWrite_data();
    void failedWrite();
};

namespace {

const QString attenzione = QStringLiteral("Attenzione:");
const QString domanda = QStringLiteral("Domanda di sistema:");
// Contents of a file neither command may touch; edit compares these bytes after the click.
const QByteArray dizio = "\"a01\"\r\n\"uomo\"\r\n\"s\"\r\n\"\"\r\n";

QString fullText(const QString &n)
{
    return QStringLiteral("La scheda [") + n
           + QString::fromUtf8("] è già piena \r\rPer aggiungere un geroglifico è neccessario eliminarne almeno uno !");
}
QString addQuestion(const QString &n)
{
    return QStringLiteral("Aggiungo il geroglifico, presente sul display, alla scheda [") + n + QStringLiteral("] ?");
}
const QString emptyAdd = QString::fromUtf8(
    "Sul display non è presente il geroglifico da aggiungere \r\rDigitare prima il geroglifico selezionandolo "
    "dalle schede alfabetiche e ripetere l'operazione");
QString singleText(const QString &n)
{
    return QStringLiteral("La scheda [") + n
           + QStringLiteral("] contiene un solo geroglifico. \r\rNon posso lasciare la scheda vuota !\r\r"
                            "Aggiungere prima un geroglifico e poi eliminare il presente.");
}
QString removeQuestion(const QString &n)
{
    return QStringLiteral("Elimino il geroglifico, presente sul display, alla scheda [") + n + QStringLiteral("] ?");
}
const QString emptyRemove = QString::fromUtf8(
    "Sul display non è presente il geroglifico da eliminare \r\rDigitare prima il geroglifico selezionandolo "
    "dalla presente scheda e ripetere l'operazione.");

struct Expected
{
    QString text;
    QString title;
    Buttons buttons;
    Icon icon;
};

void verifyBoxes(const ScriptedDialogs &dialogs, const QList<Expected> &expected)
{
    // The count comes first: on a mismatch QCOMPARE returns before the loop can index a box that
    // was not shown.
    QCOMPARE(dialogs.boxes().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        verifyBox(dialogs.boxes()[i], expected[i].text, expected[i].title, expected[i].buttons, expected[i].icon);
}

// The card `name` on tab `tab`: a built-in one, or the personal card MIA on tab 26.
void setUp(CardsRig &rig, int tab, const QByteArray &card)
{
    rig.install.write(QStringLiteral("dizio.txt"), dizio);
    rig.writeCard(QStringLiteral("speciale"), "MIA\r\n");
    rig.writeCard(QStringLiteral("schedepref"), "MIA\r\n");
    // Tabs count from 1 and tabCaptions from 0, so tab 5 takes tabCaptions[4].
    const QString name = tab == 26 ? QStringLiteral("MIA") : cards::tabCaptions[size_t(tab - 1)];
    // A null card means no file at all, which is how a row asks for a missing card.
    if (!card.isNull())
        rig.writeCard(name, card);
    // Lists and card have to be on disk by now, so that loading the form and then the tab finds
    // them.
    rig.cards.Form_Load();
    rig.cards.TabStrip1_Click(tab);
}

// the page shows the first 48 codes of a card's lines
QStringList shownOf(const QByteArray &card)
{
    // Splitting at the line feed leaves a carriage return, which trimmed() takes off; the empty
    // piece after the last line end is skipped. Commas are not split here, so a changed card is
    // expected with one code per line.
    QStringList codes;
    for (const QByteArray &code : card.split('\n'))
        if (!code.trimmed().isEmpty())
            codes << QString::fromLatin1(code.trimmed());
    return codes.mid(0, 48);
}

// The first box of a command, by its label in the table: "full", "single",
// "empty" or "question".
Expected firstBox(const QString &label, bool add, const QString &n)
{
    if (label == QLatin1String("full"))
        return {fullText(n), attenzione, Buttons::Ok, Icon::Critical};
    if (label == QLatin1String("single"))
        return {singleText(n), attenzione, Buttons::Ok, Icon::Critical};
    if (label == QLatin1String("empty"))
        return {add ? emptyAdd : emptyRemove, attenzione, Buttons::Ok, Icon::Critical};
    // Any label but the three above ends here, so a misspelt one in the table would be expected as
    // a question.
    return {add ? addQuestion(n) : removeQuestion(n), domanda, Buttons::OkCancel, Icon::Question};
}

} // namespace

// Adding (add) or removing the sign of the line on the card of `tab`.
void TestCardEditing::edit_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("line");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("box");
    // A null value means the file must not exist afterwards; QByteArray("") means it exists and is
    // empty.
    QTest::addColumn<QByteArray>("after");
    const QByteArray c47 = cardBytes(firstCodes(47));
    const QByteArray c48 = cardBytes(firstCodes(48));
    const QByteArray c49 = cardBytes(firstCodes(49));
    // Only the first sign of the line is added: d05d06 appends d05 alone, and 47 entries become
    // 48.
    QTest::newRow("add: 47 entries: the 48th") << true << 1 << c47 << "d05d06" << Answer::Ok << "question"
                                               << c47 + "d05\r\n";
    QTest::newRow("add: 48 entries: full, before the empty line is looked at")
        << true << 1 << c48 << "" << Answer::Ok << "full" << c48;
    QTest::newRow("add: more than 48 entries are full too") << true << 1 << c49 << "d05" << Answer::Ok << "full"
                                                            << c49;
    QTest::newRow("add: empty line") << true << 1 << c47 << "" << Answer::Ok << "empty" << c47;
    QTest::newRow("add: Cancel") << true << 1 << c47 << "d05" << Answer::Cancel << "question" << c47;
    // Duplicates are not refused: a01, a02 becomes a01, a02, a01, the new entry last.
    QTest::newRow("add: a sign the card holds is added again") << true << 5 << cardBytes({"a01", "a02"}) << "a01"
                                                               << Answer::Ok << "question"
                                                               << cardBytes({"a01", "a02", "a01"});
    QTest::newRow("add: personal card") << true << 26 << cardBytes({"b01"}) << "b02a03" << Answer::Ok << "question"
                                        << cardBytes({"b01", "b02"});
    // The file stops right after a02, so the add has to supply the missing line end; otherwise the
    // codes would run together as a02a03.
    QTest::newRow("add: a last line without its end") << true << 24 << QByteArray("a01\r\na02") << "a03" << Answer::Ok
                                                      << "question" << cardBytes({"a01", "a02", "a03"});
    // No file is written beforehand, so the add itself creates the card with a04 as its only line.
    QTest::newRow("add: a built-in card whose file is missing")
        << true << 3 << QByteArray() << "a04" << Answer::Ok << "question" << cardBytes({"a04"});

    // a01 stands first and third, so removing it must leave b02 and c03 in their old order.
    const QByteArray mixed = cardBytes({"a01", "b02", "a01", "c03"});
    QStringList fifty = firstCodes(50);
    // The 50th code, a50, becomes a second a02. Removing a02 takes out indexes 1 and 49 and leaves
    // 48 codes, a01 and a03 to a49; a49 was the 49th entry and now moves onto the page.
    fifty[49] = QStringLiteral("a02");
    QStringList fiftyLeft = fifty;
    fiftyLeft.removeAll(QStringLiteral("a02"));
    QTest::newRow("remove: every occurrence goes") << false << 1 << mixed << "a01d01" << Answer::Ok << "question"
                                                   << cardBytes({"b02", "c03"});
    QTest::newRow("remove: a sign the card lacks: written back unchanged")
        << false << 1 << mixed << "d09" << Answer::Ok << "question" << mixed;
    QTest::newRow("remove: one entry, whatever the line") << false << 1 << cardBytes({"a01"}) << "a01" << Answer::Ok
                                                          << "single" << cardBytes({"a01"});
    // The single-entry refusal comes before the display line is looked at, just as the full card
    // does when adding.
    QTest::newRow("remove: one entry, empty line") << false << 1 << cardBytes({"a01"}) << "" << Answer::Ok << "single"
                                                   << cardBytes({"a01"});
    // Three equal entries count as three, so the single-entry refusal does not apply and the file
    // ends up empty but present.
    QTest::newRow("remove: a card of that sign only is left empty")
        << false << 7 << cardBytes({"a01", "a01", "a01"}) << "a01" << Answer::Ok << "question" << QByteArray("");
    QTest::newRow("remove: empty line") << false << 1 << mixed << "" << Answer::Ok << "empty" << mixed;
    QTest::newRow("remove: Cancel") << false << 1 << mixed << "a01" << Answer::Cancel << "question" << mixed;
    QTest::newRow("remove: entries past the 48th are kept")
        << false << 1 << cardBytes(fifty) << "a02" << Answer::Ok << "question" << cardBytes(fiftyLeft);
    // A comma parts entries as a line end does, and empty lines count for nothing: a01, b02 and
    // c03 are read, and the rewrite puts the two that remain on lines of their own.
    QTest::newRow("remove: empty lines and commas") << false << 26 << QByteArray("a01,b02\r\n\r\nc03\r\n") << "b02"
                                                    << Answer::Ok << "question" << cardBytes({"a01", "c03"});
    // The question is still asked, but OK must not create an empty card.
    QTest::newRow("remove: a card whose file is missing stays missing")
        << false << 3 << QByteArray() << "a01" << Answer::Ok << "question" << QByteArray();
}

void TestCardEditing::edit()
{
    QFETCH(bool, add);
    QFETCH(int, tab);
    QFETCH(QByteArray, card);
    QFETCH(QString, line);
    QFETCH(Answer, answer);
    QFETCH(QString, box);
    QFETCH(QByteArray, after);
    CardsRig rig;
    setUp(rig, tab, card);
    // The caption serves both as the name in the box and as the file name read back below, so on
    // tab 26 it has to be MIA.
    const QString n = rig.cards.tabCaption(tab);
    // Taken before the click, as the expected page for rows whose file does not change.
    const QStringList before = rig.shown();
    rig.m.lineadisplay = line;

    rig.dialogs.answer(answer);
    if (add)
        rig.cards.aggiungi_Click();
    else
        rig.cards.elimina_Click();
    // Exactly one box is expected, so a second one after the question, such as a write error,
    // fails the row.
    verifyBoxes(rig.dialogs, {firstBox(box, add, n)});
    QCOMPARE(rig.card(n), after);
    // QByteArray treats null and empty as equal, so the comparison of contents cannot tell a
    // missing file from an empty one; this check does.
    QCOMPARE(rig.cardExists(n), !after.isNull());
    QCOMPARE(rig.install.read(QStringLiteral("dizio.txt")), dizio);
    QCOMPARE(rig.m.lineadisplay, line);
    // a changed card is shown as it now stands
    QCOMPARE(rig.shown(), after != card ? shownOf(after) : before);
}

// The personal tab with no current card, or with one whose name would leave
// the card folder: the two items say so and write nothing, dizio.txt least of all.
void TestCardEditing::noCardName_data()
{
    QTest::addColumn<QByteArray>("schedepref");
    QTest::addColumn<bool>("add");
    QTest::newRow("no current card: add") << QByteArray() << true;
    QTest::newRow("no current card: remove") << QByteArray() << false;
    // Joined to the card folder, this name would lead to the dizio.txt one folder up, which
    // noCardName has put there.
    QTest::newRow("out of the card folder: add") << QByteArray("..\\dizio\r\n") << true;
    QTest::newRow("out of the card folder: remove") << QByteArray("..\\dizio\r\n") << false;
}

void TestCardEditing::noCardName()
{
    QFETCH(QByteArray, schedepref);
    QFETCH(bool, add);
    CardsRig rig;
    rig.install.write(QStringLiteral("dizio.txt"), dizio);
    rig.writeCard(QStringLiteral("speciale"), "MIA\r\n");
    rig.writeCard(QStringLiteral("schedepref"), schedepref);
    rig.cards.Form_Load();
    rig.cards.TabStrip1_Click(26);
    // Taken after loading, so that only what the command itself writes can show as a difference.
    const auto before = rig.files();
    rig.m.lineadisplay = QStringLiteral("a01");
    rig.dialogs.answerOk();
    if (add)
        rig.cards.aggiungi_Click();
    else
        rig.cards.elimina_Click();
    // With no current card n is empty and the box shows []; otherwise it quotes the name without
    // its line end.
    const QString n = QString::fromLatin1(schedepref.trimmed());
    verifyBoxes(rig.dialogs, {{QStringLiteral("La scheda [") + n
                                   + QStringLiteral("] non ha un nome di file valido \r\r"
                                                    "Caricare prima una scheda personale con il pulsante carica."),
                               attenzione, Buttons::Ok, Icon::Critical}});
    QCOMPARE(rig.files(), before);
}

void TestCardEditing::failedWrite_data()
{
    QTest::addColumn<bool>("add");
    QTest::newRow("add") << true;
    QTest::newRow("remove") << false;
}

// A card that cannot be written: a box names it and it stays as it was. For
// the append a folder stands in the card's place; for the rewrite, in the
// place of the file written aside.
void TestCardEditing::failedWrite()
{
    QFETCH(bool, add);
    CardsRig rig;
    const QString host = rig.install.host(QStringLiteral("Cartavo/Donne.txt"));
    QVERIFY(QDir().mkpath(add ? host : host + QStringLiteral(".nemtaro-new")));
    // The add case passes no card because a folder already holds that path. The remove case needs
    // two entries: with one, elimina_Click would stop at the single-entry box and never try to
    // write.
    setUp(rig, 2, add ? QByteArray() : cardBytes({"a01", "a02"}));
    const auto before = rig.files();
    const QStringList shown = rig.shown();
    rig.m.lineadisplay = QStringLiteral("a02");
    // One OK for the question and one for the box that reports the failure.
    rig.dialogs.answerOk(2);
    if (add)
        rig.cards.aggiungi_Click();
    else
        rig.cards.elimina_Click();
    QCOMPARE(rig.dialogs.boxes().size(), 2);
    const auto &box = rig.dialogs.boxes()[1];
    QVERIFY2(box.text.startsWith(QStringLiteral("Impossibile scrivere il file C:\\programmi\\sabrel\\Cartavo\\Donne.txt")),
             qPrintable(box.text));
    QCOMPARE(int(box.icon), int(Icon::Critical));
    // files() lists files and not folders, so the blocking folder is in neither map, while a new
    // or altered file would show.
    QCOMPARE(rig.files(), before);
    QCOMPARE(rig.shown(), shown);
}

// This main creates a QCoreApplication, so nothing run here may depend on a QGuiApplication.
QTEST_GUILESS_MAIN(TestCardEditing)
#include "tst_cardediting.moc"
