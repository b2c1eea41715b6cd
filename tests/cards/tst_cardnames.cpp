/*
 * Checks two rules about card names: cardFile yields a path or nothing, and isPersonalCardName
 * tells whether a personal card may bear the name. names puts both to each row of its table, and
 * tabs runs cardFile over tabCaptions. In the table every personal name also has a path, but a
 * path alone does not make a name personal.
 */
#include "cards/cardnames.h"
#include "testinstall.h"

#include <QTest>

// Which names reach the card folder, and which may be personal cards.
class TestCardNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void tabs();
};

void TestCardNames::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("personal");
    QTest::newRow("personal card") << "MIA SCHEDA" << true << true;
    QTest::newRow("accented capital") << "CITTÀ" << true << true;
    QTest::newRow("blank inside") << "A B" << true << true;
    QTest::newRow("climbs out") << "..\\dizio" << false << false;
    QTest::newRow("climbs out, slash") << "../dizio" << false << false;
    QTest::newRow("other drive") << "D:\\x" << false << false;
    // A name with its extension typed is refused outright; the extension is neither cut off nor
    // doubled.
    QTest::newRow("extension typed") << "x.txt" << false << false;
    QTest::newRow("star") << "A*" << false << false;
    QTest::newRow("colon") << "A:B" << false << false;
    QTest::newRow("question mark") << "A?" << false << false;
    QTest::newRow("less than") << "A<B" << false << false;
    QTest::newRow("greater than") << "A>B" << false << false;
    QTest::newRow("bar") << "A|B" << false << false;
    QTest::newRow("double quote") << "A\"B" << false << false;
    QTest::newRow("tab") << "A\tB" << false << false;
    QTest::newRow("line feed") << "A\nB" << false << false;
    QTest::newRow("control in the code page's gap") << QString::fromUtf8("A\u0081") << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("comma: read back as two") << "A,B" << true << false;
    // A blank at either end still gives a path but bars the name from personal cards; a blank
    // inside, as in A B, does not.
    QTest::newRow("leading blank") << " A" << true << false;
    QTest::newRow("trailing blank") << "A " << true << false;
    QTest::newRow("outside the code page") << QString::fromUtf8("ΩMEGA") << true << false;
    QTest::newRow("built-in card") << "Uomini" << true << false;
    // Case makes no difference: UOMINI is barred from personal cards just as Uomini is.
    QTest::newRow("built-in card, upper case") << "UOMINI" << true << false;
    QTest::newRow("built-in card with accent") << QString::fromUtf8("DIVINITÀ") << true << false;
    QTest::newRow("built-in card with hyphens") << "CORDE-STOFFE-NODI" << true << false;
    QTest::newRow("list of names") << "SPECIALE" << true << false;
    QTest::newRow("current card") << "schedePref" << true << false;
    // Unlike the built-in cards above, this caption stays open to a personal card.
    QTest::newRow("personal tab caption") << "PERSONALE" << true << true;
}

void TestCardNames::names()
{
    QFETCH(QString, name);
    QFETCH(bool, file);
    QFETCH(bool, personal);
    TestInstall install;
    const auto path = cards::cardFile(name);
    QCOMPARE(path.has_value(), file);
    // The name enters the path unchanged: " A" keeps its blank and schedePref its capital.
    if (path)
        QCOMPARE(*path, QStringLiteral("C:\\programmi\\sabrel\\Cartavo\\") + name + QStringLiteral(".txt"));
    QCOMPARE(cards::isPersonalCardName(name), personal);
}

// Captions pass the same filter as other names, so one containing a colon or a star would leave
// its tab without a file; the message names the caption that failed.
void TestCardNames::tabs()
{
    // every tab's caption names its card file
    for (const QString &caption : cards::tabCaptions)
        QVERIFY2(cards::cardFile(caption), qPrintable(caption));
}

QTEST_GUILESS_MAIN(TestCardNames)
#include "tst_cardnames.moc"
