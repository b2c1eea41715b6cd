// The name writer's rules: the letter rules of the conversion, the line it
// makes at each key and the chart it loads.
#include "accessories/alphabet.h"
#include "accessories/namewriter.h"
#include "linefixture.h"

#include <QFile>
#include <QTest>

using accessories::NameWriter;

namespace {

// The codes that every chart button and every rule can give.
QStringList chartAndRuleCodes()
{
    QStringList codes;
    for (const auto &sign : accessories::alphabetChart)
        codes << QString::fromLatin1(sign.code);
    // X converts to l46, which has no button on the chart, so the loop above does not supply it.
    codes << QStringLiteral("l46");
    return codes;
}

QString joined(const QStringList &codes)
{
    // The line holds its codes with no separator between them: p19 and h11 become p19h11.
    return codes.join(QString());
}

} // namespace

// Tests the name writer without its window, from the pure conversion up to the line and the chart.
// convertName and chartPlace are called directly; the other tests build a NameWriter on a
// LineFixture, which supplies the shared state, the display and a sign folder. Text1_KeyPress gets
// the key and the text of the box: 13 converts that text, any other key tested empties the line.
// Form_Load reads the chart's pictures from the current folder and has to be called before the
// chart is used.
class TestNameWriter : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void chartLayout();

    void enterWritesTheLine_data();
    void enterWritesTheLine();
    void everyOtherKeyEmptiesTheLine();
    void signChosenBeforeEnterComesFirst();
    void enterLeavesPositionsAndBorder();

    void chartLoadsFromTheSignFolder();
    void missingChartPictureLeavesItsButtonEmpty();
    void reloadFollowsANewSignFolder();
};

void TestNameWriter::conversion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("codes");

    // the worked examples
    QTest::newRow("Anna") << "Anna" << QStringList{"p19", "h11", "h11", "p19"};
    // Only the C changes, to n20 in place of n38; the E after it still writes its own g03.
    QTest::newRow("Cesare: CE softens the C") << "Cesare" << QStringList{"n20", "g03", "l35", "p19", "b47", "g03"};
    QTest::newRow("Sciacca: SCI is one sign") << "Sciacca" << QStringList{"h15", "p34", "p19", "n38", "n38", "p19"};
    QTest::newRow("Ghigo: GH hardens the G") << "Ghigo" << QStringList{"o03", "h19", "p34", "o03", "n13"};
    QTest::newRow("Giorgio: G before I") << "Giorgio" << QStringList{"f22", "p34", "n13", "b47", "f22", "p34", "n13"};
    // Here the H is used up: h15 replaces both letters and no h19 follows, unlike the H in GH and
    // CH.
    QTest::newRow("Shira: SH takes both") << "Shira" << QStringList{"h15", "p34", "b47", "p19"};

    // edges
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blank and digits give nothing") << "Anna Maria 2"
        << QStringList{"p19", "h11", "h11", "p19", "e16", "p19", "b47", "p34", "p19"};
    QTest::newRow("X: the one code off the chart") << "X" << QStringList{"l46"};
    QTest::newRow("SCA") << "SCA" << QStringList{"l35", "n38", "p19"};
    QTest::newRow("CH: no rule joins them") << "CH" << QStringList{"n38", "h19"};
    QTest::newRow("GHE") << "GHE" << QStringList{"o03", "h19", "g03"};
    QTest::newRow("SCE at the end") << "pesce" << QStringList{"i27", "g03", "h15", "g03"};
    // With no letter after the C there is nothing to join on, which also checks that looking ahead
    // stops at the end of the name.
    QTest::newRow("SC at the end is two letters") << "Lusc" << QStringList{"d06", "e44", "l35", "n38"};
    QTest::newRow("SCH") << "Schio" << QStringList{"l35", "n38", "h19", "p34", "n13"};
    QTest::newRow("GU and GO") << "Gugo" << QStringList{"o03", "e44", "o03", "n13"};
    // The apostrophe writes nothing, and G before E is f22 just as before I.
    QTest::newRow("GE keeps the single G") << "D'Angelo" << QStringList{"c18", "p19", "h11", "f22", "g03", "d06", "n13"};
    QTest::newRow("CI before the end") << "Ci" << QStringList{"n20", "p34"};
    QTest::newRow("C alone at the end") << "Luc" << QStringList{"d06", "e44", "n38"};
    // Several letters share a sign: K writes the hard C's n38, Y the I's p34, J the soft G's f22,
    // and V and W the U's e44.
    QTest::newRow("the letters of the right column") << "KYJWVQZ"
        << QStringList{"n38", "p34", "f22", "e44", "e44", "h05", "h49"};
    QTest::newRow("lower case converts as upper case") << "sHiRa" << QStringList{"h15", "p34", "b47", "p19"};
    // The accented O and E are dropped, not reduced to their plain letters, so only nine of the
    // eleven letters write a code.
    QTest::newRow("accented letters give nothing") << QString::fromUtf8("Nicolò André")
        << QStringList{"h11", "p34", "n38", "n13", "d06", "p19", "h11", "c18", "b47"};
    // In Unicode upper case the first becomes SS and the second a plain I. Neither may slip
    // through as l35 or p34 when lower case is converted.
    QTest::newRow("letters that upper-case outside A to Z") << QString::fromUtf8("ßıÿ") << QStringList{};
}

void TestNameWriter::conversion()
{
    QFETCH(QString, name);
    QFETCH(QStringList, codes);
    QCOMPARE(accessories::convertName(name), joined(codes));
}

void TestNameWriter::chartLayout()
{
    // rows of 7, 7 and 7, then 21, 26, 22, 23, 24, 25
    QCOMPARE(accessories::chartPlace(0).row, 0);
    // Seven places to a row: 6 is the end of the first row, 7 starts the second, and 20 = 2 * 7 +
    // 6 ends the third.
    QCOMPARE(accessories::chartPlace(6).column, 6);
    QCOMPARE(accessories::chartPlace(7).row, 1);
    QCOMPARE(accessories::chartPlace(7).column, 0);
    QCOMPARE(accessories::chartPlace(20).row, 2);
    QCOMPARE(accessories::chartPlace(20).column, 6);
    // Index 26 stands second in the last row, so from there on the column can't be worked out from
    // the index alone.
    const QList<int> lastRow{21, 26, 22, 23, 24, 25};
    for (int column = 0; column < lastRow.size(); ++column) {
        QCOMPARE(accessories::chartPlace(lastRow[column]).row, 3);
        QCOMPARE(accessories::chartPlace(lastRow[column]).column, column);
    }
}

void TestNameWriter::enterWritesTheLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("short name") << "Anna" << QStringList{"p19", "h11", "h11", "p19"};
    // Twelve codes come from the first name, none from the blank and five from the surname:
    // seventeen in the line, of which the display shows the first twelve.
    QTest::newRow("more than 12 codes")
        << "Massimiliano Rossi"
        << QStringList{"e16", "p19", "l35", "l35", "p34", "e16", "p34", "d06", "p34", "p19",
                       "h11", "n13", "b47", "n13", "l35", "l35", "p34"};
    // Enter on an empty box must still clear the line typed before it.
    QTest::newRow("empty box") << "" << QStringList{};
}

void TestNameWriter::enterWritesTheLine()
{
    QFETCH(QString, name);
    QFETCH(QStringList, codes);
    LineFixture f;
    for (const QString &code : chartAndRuleCodes())
        f.addPicture(code);
    f.type(14); // a line before the name: its display is cleared
    f.m.codicecorrente.clear(); // no key's code goes before the name (see signChosenBeforeEnterComesFirst)
    NameWriter writer(f.m, f.display, f.line);
    writer.Text1_KeyPress(13, name);

    QCOMPARE(f.m.lineadisplay, joined(codes));
    // The line keeps all the codes, but the display has twelve cells: longer lists are cut and
    // shorter ones filled up with empty cells.
    QStringList shown = codes.mid(0, 12);
    while (shown.size() < 12)
        shown << QString();
    QCOMPARE(f.shown(), shown);
    // The cursor stops at the last cell: 4 for Anna, 12 for the seventeen codes, 0 for the empty
    // box.
    QCOMPARE(int(f.m.cursore), std::min(int(codes.size()), 12));
    QVERIFY(f.m.codicecorrente.isEmpty());
}

void TestNameWriter::everyOtherKeyEmptiesTheLine()
{
    LineFixture f;
    for (const QString &code : chartAndRuleCodes())
        f.addPicture(code);
    NameWriter writer(f.m, f.display, f.line);
    writer.Text1_KeyPress(13, QStringLiteral("Anna"));
    QCOMPARE(f.m.lineadisplay, QStringLiteral("p19h11h11p19"));

    // a letter typed after the conversion, then Backspace: nothing converts
    for (int key : {int('x'), 8}) {
        // The box still holds a name that could be converted, so an empty line shows that the key
        // decides and not the text.
        writer.Text1_KeyPress(key, QStringLiteral("Anna"));
        QVERIFY(f.m.lineadisplay.isEmpty());
        QCOMPARE(f.shown(), QStringList(12));
        QCOMPARE(int(f.m.cursore), 0);
    }
    // the next Enter converts the whole box again
    writer.Text1_KeyPress(13, QStringLiteral("Annax"));
    // The whole box is converted afresh. Appending to an earlier line would show the first four
    // codes twice.
    QCOMPARE(f.m.lineadisplay, QStringLiteral("p19h11h11p19l46"));
}

void TestNameWriter::signChosenBeforeEnterComesFirst()
{
    LineFixture f;
    for (const QString &code : chartAndRuleCodes())
        f.addPicture(code);
    NameWriter writer(f.m, f.display, f.line);
    // The text is passed empty because the key arrives before its letter is in the box.
    writer.Text1_KeyPress('a', QString());
    // a key of the keyboard leaves its code in codicecorrente
    f.m.codicecorrente = QStringLiteral("a01");
    // The sign is now both in the line and in codicecorrente, yet Enter must write it only once,
    // ahead of the name.
    f.press(QStringLiteral("a01"));
    writer.Text1_KeyPress(13, QStringLiteral("Anna"));
    QCOMPARE(f.m.lineadisplay, QStringLiteral("a01p19h11h11p19"));
    QCOMPARE(f.shown().mid(0, 6), (QStringList{"a01", "p19", "h11", "h11", "p19", ""}));
    // One chosen sign and four from the name.
    QCOMPARE(int(f.m.cursore), 5);
}

void TestNameWriter::enterLeavesPositionsAndBorder()
{
    LineFixture f;
    for (const QString &code : chartAndRuleCodes())
        f.addPicture(code);
    f.type(5);
    // Taken after the five keys and before Enter, so that the comparison covers just what the
    // conversion does.
    const int16_t pos = f.m.posinserimento;
    const QList<int> borders = f.borders();
    // Set by hand to a value that this short line would not give, so a reset or a new calculation
    // would show.
    f.m.offsetdisplay = 6;
    NameWriter writer(f.m, f.display, f.line);
    writer.Text1_KeyPress(13, QStringLiteral("Shira"));
    QCOMPARE(f.m.posinserimento, pos);
    QCOMPARE(f.m.offsetdisplay, int16_t(6));
    QCOMPARE(f.borders(), borders);
    // the keys of the box write no undo snapshot: the last one is the fifth key's
    QVERIFY(f.install.read(QStringLiteral("Undo.dat")).contains("a01a02a03a04"));
}

void TestNameWriter::chartLoadsFromTheSignFolder()
{
    LineFixture f(0);
    for (const QString &code : chartAndRuleCodes())
        f.addPicture(code);
    NameWriter writer(f.m, f.display, f.line);
    // Building the writer loads nothing; the pictures come with Form_Load.
    for (int i = 0; i < 27; ++i)
        QVERIFY(writer.chart(i).isNull());
    writer.Form_Load();
    for (int i = 0; i < 27; ++i) {
        QVERIFY(!writer.chart(i).isNull());
        QCOMPARE(writer.chartCode(i), QString::fromLatin1(accessories::alphabetChart[i].code));
    }
    // The two ends are also checked against written-out codes, as the loop compares the chart only
    // with its own table.
    QCOMPARE(writer.chartCode(0), QStringLiteral("p19"));
    QCOMPARE(writer.chartCode(26), QStringLiteral("h49"));
}

void TestNameWriter::missingChartPictureLeavesItsButtonEmpty()
{
    LineFixture f(0);
    for (const QString &code : chartAndRuleCodes())
        f.addPicture(code);
    // Two ways to fail are covered: a file that is absent and, for d06 below, one that can't be
    // decoded. Either leaves a null picture and an empty code, and the other buttons load as
    // usual.
    f.removePicture(QStringLiteral("p19"));
    f.removePicture(QStringLiteral("e44"));
    // a file that is no picture at all
    f.install.write(QStringLiteral("GR/d06.gif"), "not a picture");
    NameWriter writer(f.m, f.display, f.line);
    writer.Form_Load();
    for (int i = 0; i < 27; ++i) {
        const QString code = QString::fromLatin1(accessories::alphabetChart[i].code);
        const bool missing = code == "p19" || code == "e44" || code == "d06";
        QCOMPARE(writer.chart(i).isNull(), missing);
        QCOMPARE(writer.chartCode(i), missing ? QString() : code);
    }
}

void TestNameWriter::reloadFollowsANewSignFolder()
{
    LineFixture f(0);
    for (const QString &code : chartAndRuleCodes())
        f.addPicture(code);
    // a second folder that holds only the first sign of the chart
    f.install.writeSign(QStringLiteral("nuovi"), QStringLiteral("p19"));
    NameWriter writer(f.m, f.display, f.line);
    writer.Form_Load();
    QCOMPARE(writer.chartCode(1), QStringLiteral("c09"));

    f.m.dirgeroglifici = QStringLiteral("C:\\programmi\\Sabrel\\nuovi");
    // the chart stays as loaded until the window loads again
    QCOMPARE(writer.chartCode(1), QStringLiteral("c09"));
    writer.Form_Load();
    QCOMPARE(writer.chartCode(0), QStringLiteral("p19"));
    // A second load has to clear what it can't find; keeping the old c09 would show a sign that
    // the new folder lacks.
    QCOMPARE(writer.chartCode(1), QString());
}

// No window is opened here, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestNameWriter)
#include "tst_namewriter.moc"
