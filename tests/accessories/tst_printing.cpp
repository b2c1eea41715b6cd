// The print command, the print settings window's rules and the page they fill.
#include "accessories/printing.h"
#include "fakeprinters.h"
#include "searchrig.h"

#include <QTest>

using accessories::Printing;
namespace preview = accessories::preview;

namespace {

// The codes of signs first..last of the demo groups a and b.
QString signs(int first, int last)
{
    QString out;
    for (int n = first; n <= last; ++n)
        out += n <= 53 ? QStringLiteral("a%1").arg(n, 2, 10, QLatin1Char('0'))
                       : QStringLiteral("b%1").arg(n - 53, 2, 10, QLatin1Char('0'));
    return out;
}

QStringList split(const QString &line)
{
    QStringList out;
    for (qsizetype at = 0; at + 3 <= line.size(); at += 3)
        out << line.mid(at, 3);
    return out;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyLineIsRefused();
    void pageTakesTheFirstTwelveWholeSigns_data();
    void pageTakesTheFirstTwelveWholeSigns();
    void secondPrintCommandEmptiesTheCellsPastTheNewLine();
    void signWithoutPictureLeavesItsCellEmpty();
    void loadStartsInSignsPlusTextAtTheMarker();
    void scrollBarMovesRowAndMarkers_data();
    void scrollBarMovesRowAndMarkers();
    void scrollMaximumFollowsTheModeAtTheNextChange();
    void modeToggle();
    void pageTextAfterASearch_data();
    void pageTextAfterASearch();
    void signsOnlyNeverAsks();
    void signsPlusTextBeforeAnySearchAsks_data();
    void signsPlusTextBeforeAnySearchAsks();
    void textIsPrintedWhereTheWindowShowsIt();
    void closingEmptiesTheCellsAndKeepsThePage();

private:
    std::unique_ptr<TestInstall> install;
    std::unique_ptr<SearchRig> rig;
    std::unique_ptr<FakePrinters> printers;
    std::unique_ptr<Printing> printing;
    int changes = 0;
};

void TestPrinting::initTestCase()
{
    install = std::make_unique<TestInstall>(true);
    QVERIFY(install->isValid());
}

void TestPrinting::init()
{
    rig = std::make_unique<SearchRig>(*install);
    printers = std::make_unique<FakePrinters>();
    printing = std::make_unique<Printing>(rig->m, rig->dialogs, *printers);
    changes = 0;
    printing->setChanged([this] { ++changes; });
}

void TestPrinting::cleanup()
{
    QCOMPARE(rig->dialogs.pending(), 0);
    printing.reset();
    printers.reset();
    rig.reset();
}

void TestPrinting::emptyLineIsRefused()
{
    rig->dialogs.answerOk();
    printing->stampa_Click();
    QCOMPARE(rig->dialogs.boxes().size(), 1);
    const auto &box = rig->dialogs.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Non ci sono geroglifici nel display"));
    QCOMPARE(box.title, QStringLiteral("Attenzione"));
    QCOMPARE(box.buttons, platform::Buttons::Ok);
    QCOMPARE(box.icon, platform::Icon::Critical);
    QVERIFY(!printing->loaded());
    QCOMPARE(changes, 0);
}

void TestPrinting::pageTakesTheFirstTwelveWholeSigns_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");
    const QStringList empty(12);
    QTest::newRow("15 signs: 1 to 12") << signs(1, 15) << split(signs(1, 12));
    QTest::newRow("5 signs: cells 5 to 11 empty") << signs(1, 5) << split(signs(1, 5)) + empty.mid(5);
    QTest::newRow("12 signs") << signs(50, 61) << split(signs(50, 61));
    QTest::newRow("an incomplete code at the end") << signs(1, 2) + "a0" << split(signs(1, 2)) + empty.mid(2);
    QTest::newRow("an incomplete code after twelve") << signs(1, 12) + "a" << split(signs(1, 12));
}

void TestPrinting::pageTakesTheFirstTwelveWholeSigns()
{
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    rig->m.lineadisplay = line;
    printing->stampa_Click();
    QVERIFY(rig->dialogs.boxes().isEmpty());
    QVERIFY(printing->loaded());
    QCOMPARE(printing->timesShown(), 1);
    for (int i = 0; i < 12; ++i) {
        const auto &cell = printing->page().pic[i];
        QCOMPARE(cell.code, cells[i]);
        QCOMPARE(cell.picture.isNull(), cells[i].isEmpty());
    }
    QCOMPARE(rig->m.lineadisplay, line);
}

void TestPrinting::secondPrintCommandEmptiesTheCellsPastTheNewLine()
{
    rig->m.lineadisplay = signs(1, 8);
    printing->stampa_Click();
    printing->VScroll1_Change(1500);
    rig->m.lineadisplay = signs(20, 22);
    printing->stampa_Click();
    QCOMPARE(printing->timesShown(), 2);
    for (int i = 0; i < 12; ++i) {
        const auto &cell = printing->page().pic[i];
        QCOMPARE(cell.code, i < 3 ? split(signs(20, 22))[i] : QString());
        QCOMPARE(cell.picture.isNull(), i >= 3);
    }
    // the open window keeps its place
    QCOMPARE(printing->scrollValue(), 1500);
    QCOMPARE(printing->page().rowTop, 1500);
}

void TestPrinting::signWithoutPictureLeavesItsCellEmpty()
{
    rig->m.lineadisplay = QStringLiteral("a01zz9a03");
    printing->stampa_Click();
    QVERIFY(rig->dialogs.boxes().isEmpty());
    QVERIFY(!printing->page().pic[0].picture.isNull());
    QVERIFY(printing->page().pic[1].picture.isNull());
    QVERIFY(!printing->page().pic[2].picture.isNull());
}

void TestPrinting::loadStartsInSignsPlusTextAtTheMarker()
{
    rig->m.lineadisplay = signs(1, 3);
    printing->stampa_Click();
    QCOMPARE(printing->scrollValue(), 840);
    QCOMPARE(printing->scrollMaximum(), 5698);
    QCOMPARE(printing->text1(), QStringLiteral("840"));
    QCOMPARE(printing->signMarkerTop(), 840);
    QCOMPARE(printing->textMarkerTop(), 1440);
    QVERIFY(printing->textMarkerVisible());
    QCOMPARE(printing->command1Caption(), QStringLiteral("Stampa solo geroglifici"));
    QCOMPARE(printing->page().rowTop, 840);
    QVERIFY(printing->page().textVisible);

    // closed in signs-only mode far down, opened again: as at the first load
    printing->Command1_Click();
    printing->VScroll1_Change(5000);
    printing->Command3_Click();
    QVERIFY(!printing->loaded());
    printing->stampa_Click();
    QVERIFY(printing->textMarkerVisible());
    QVERIFY(printing->page().textVisible);
    QCOMPARE(printing->scrollValue(), 840);
    QCOMPARE(printing->scrollMaximum(), 5698);
    QCOMPARE(printing->page().rowTop, 840);
}

void TestPrinting::scrollBarMovesRowAndMarkers_data()
{
    QTest::addColumn<bool>("signsOnly");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::newRow("text: the top") << false << 249 << 249;
    QTest::newRow("text: inside") << false << 3000 << 3000;
    QTest::newRow("text: its maximum") << false << 4483 << 4483;
    QTest::newRow("text: above its maximum") << false << 5698 << 4483;
    QTest::newRow("signs only: the bottom") << true << 5698 << 5698;
    QTest::newRow("signs only: below the minimum") << true << 100 << 249;
}

void TestPrinting::scrollBarMovesRowAndMarkers()
{
    QFETCH(bool, signsOnly);
    QFETCH(int, value);
    QFETCH(int, shown);
    rig->m.lineadisplay = signs(1, 3);
    printing->stampa_Click();
    if (signsOnly)
        printing->Command1_Click();
    const int before = changes;
    printing->VScroll1_Change(value);
    QCOMPARE(changes, before + 1);
    QCOMPARE(printing->scrollValue(), shown);
    QCOMPARE(printing->text1(), QString::number(shown));
    QCOMPARE(printing->signMarkerTop(), shown);
    QCOMPARE(printing->textMarkerTop(), shown + 600);
    QCOMPARE(printing->page().rowTop, shown);
    QCOMPARE(printing->scrollMaximum(), signsOnly ? 5698 : 4483);
}

void TestPrinting::scrollMaximumFollowsTheModeAtTheNextChange()
{
    rig->m.lineadisplay = signs(1, 3);
    printing->stampa_Click();
    printing->Command1_Click();
    printing->VScroll1_Change(5000);
    QCOMPARE(printing->scrollMaximum(), 5698);

    // back to signs plus text: the value stays until the scroll bar changes
    printing->Command1_Click();
    QCOMPARE(printing->scrollValue(), 5000);
    QCOMPARE(printing->scrollMaximum(), 5698);
    printing->VScroll1_Change(5001);
    QCOMPARE(printing->scrollValue(), 4483);
    QCOMPARE(printing->scrollMaximum(), 4483);

    printing->Command1_Click();
    QCOMPARE(printing->scrollMaximum(), 4483);
    printing->VScroll1_Change(4483);
    QCOMPARE(printing->scrollMaximum(), 5698);
}

void TestPrinting::modeToggle()
{
    rig->m.lineadisplay = signs(1, 3);
    printing->stampa_Click();
    printing->Command1_Click();
    QVERIFY(!printing->textMarkerVisible());
    QVERIFY(!printing->page().textVisible);
    QCOMPARE(printing->command1Caption(), QString::fromUtf8("Geroglifici più testo"));
    printing->Command1_Click();
    QVERIFY(printing->textMarkerVisible());
    QVERIFY(printing->page().textVisible);
    QCOMPARE(printing->command1Caption(), QStringLiteral("Stampa solo geroglifici"));
}

void TestPrinting::pageTextAfterASearch_data()
{
    QTest::addColumn<bool>("toTheEnd");
    QTest::addColumn<QString>("caption");
    // the hit as the search leaves it, its meaning upper-cased
    QTest::newRow("closed with Annulla") << false << "CASA, DIMORA\n\npr\n\nnota casa";
    // the entry read last is the file's last
    QTest::newRow("run to its end") << true << "fine\n\nult\n\nultima";
}

void TestPrinting::pageTextAfterASearch()
{
    QFETCH(bool, toTheEnd);
    QFETCH(QString, caption);
    if (toTheEnd)
        rig->dialogs.answerOk(3); // two hits and "Fine Ricerca"
    else
        rig->dialogs.answer(platform::Answer::Cancel);
    rig->search(shared::terminepresente, QStringLiteral("a01a02"));
    QCOMPARE(rig->dialogs.pending(), 0);
    rig->dialogs.clear();

    printing->stampa_Click();
    QCOMPARE(printing->page().caption, caption);
    printing->Command2_Click();
    QVERIFY(rig->dialogs.boxes().isEmpty());
    QCOMPARE(printers->printed.size(), 1);
    QCOMPARE(printers->printed.first().caption, caption);
    QVERIFY(printers->printed.first().textVisible);
}

void TestPrinting::signsOnlyNeverAsks()
{
    rig->m.lineadisplay = signs(1, 4);
    printing->stampa_Click();
    printing->Command1_Click();
    printing->Command2_Click();
    QVERIFY(rig->dialogs.boxes().isEmpty());
    QCOMPARE(printers->printed.size(), 1);
    QVERIFY(!printers->printed.first().textVisible);
    QCOMPARE(split(signs(1, 4)), (QStringList{printers->printed.first().pic[0].code, printers->printed.first().pic[1].code,
                                              printers->printed.first().pic[2].code, printers->printed.first().pic[3].code}));
    // the window stays open to print again
    QVERIFY(printing->loaded());
}

void TestPrinting::signsPlusTextBeforeAnySearchAsks_data()
{
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<int>("pages");
    QTest::newRow("Yes prints an empty text") << platform::Answer::Yes << 1;
    QTest::newRow("No prints nothing") << platform::Answer::No << 0;
}

void TestPrinting::signsPlusTextBeforeAnySearchAsks()
{
    QFETCH(platform::Answer, answer);
    QFETCH(int, pages);
    rig->m.lineadisplay = signs(1, 4);
    printing->stampa_Click();
    rig->dialogs.answer(answer);
    printing->Command2_Click();
    QCOMPARE(rig->dialogs.boxes().size(), 1);
    const auto &box = rig->dialogs.boxes().first();
    QCOMPARE(box.text, QString::fromUtf8("Non è stata effettuata la ricerca, perciò non vi è testo da stampare ! !\r"
                                         "Continuare ugualmente ?"));
    QCOMPARE(box.title, QStringLiteral("Attenzione:"));
    QCOMPARE(box.buttons, platform::Buttons::YesNo);
    QCOMPARE(box.icon, platform::Icon::Exclamation);
    QCOMPARE(box.defaultButton, 1);
    QCOMPARE(printers->printed.size(), pages);
    if (pages) {
        QCOMPARE(printers->printed.first().caption, QStringLiteral("\n\n\n\n"));
        QVERIFY(printers->printed.first().textVisible);
    }
}

void TestPrinting::textIsPrintedWhereTheWindowShowsIt()
{
    rig->m.lineadisplay = signs(1, 4);
    rig->m.campoitaliano = QStringLiteral("SOLE");
    printing->stampa_Click();
    printing->Command2_Click();
    QCOMPARE(printers->printed.last().rowTop, 840);
    QCOMPARE(printers->printed.last().textTop, 1440);
    printing->VScroll1_Change(3210);
    printing->Command2_Click();
    QCOMPARE(printers->printed.last().rowTop, 3210);
    QCOMPARE(printers->printed.last().textTop, printing->textMarkerTop());
    QCOMPARE(printers->printed.last().textTop, 3810);
}

void TestPrinting::closingEmptiesTheCellsAndKeepsThePage()
{
    rig->m.lineadisplay = signs(1, 4);
    rig->m.campoitaliano = QStringLiteral("SOLE");
    printing->stampa_Click();
    printing->VScroll1_Change(2000);
    printing->Command1_Click();
    printing->Form_Unload();
    QVERIFY(!printing->loaded());
    for (const auto &cell : printing->page().pic) {
        QVERIFY(cell.picture.isNull());
        QVERIFY(cell.code.isEmpty());
    }
    QCOMPARE(printing->page().caption, QStringLiteral("SOLE\n\n\n\n"));
    QVERIFY(!printing->page().textVisible);
    QCOMPARE(printing->page().rowTop, 2000);

    // the next print command shows only the new line's signs
    rig->m.lineadisplay = signs(7, 8);
    printing->stampa_Click();
    QCOMPARE(printing->page().pic[0].code, QStringLiteral("a07"));
    QCOMPARE(printing->page().pic[2].code, QString());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
