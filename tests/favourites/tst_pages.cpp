// The favourites pages: the memory buttons, "Visualizza preferiti", "Load
// preferiti" and "Save preferiti".
#include "favouritesrig.h"

#include "shared/fixedpaths.h"

#include <QDir>
#include <QTest>

using R = FavouritesRig;

namespace {

// A page of eight lines whose slot i holds the path of `codes[i]` (empty for "").
QStringList pageOf(const QStringList &codes)
{
    // Gives exactly eight lines whatever the length of `codes`: missing codes become empty lines
    // and codes past the eighth are dropped. Tests that need a short page cut this result with
    // mid(), and those that need a long one append to it.
    QStringList out;
    for (int i = 0; i < 8; ++i)
        out << (i < codes.size() && !codes[i].isEmpty() ? R::path(codes[i]) : QString());
    return out;
}

// The sign that writeNumberedPages puts on page 1: 1 % 60 is 1, padded to a01. The two must change
// together.
const QString page1Sign = QStringLiteral("a01");

// Pages of the install: pre<n>.prf holding one favourite, a<n>; 1, 2, 3 and 99 by default.
void writeNumberedPages(R &r, const QList<int> &numbers)
{
    // The remainder by 60, padded to two digits, makes the sign: 3 gives a03 and 99 gives a39, the
    // name that the row for page 99 expects. Numbers 60 apart would share a sign and could not be
    // told apart on the bar.
    for (int n : numbers)
        r.writePage(QStringLiteral("pre%1.prf").arg(n), pageOf({QStringLiteral("a%1").arg(n % 60, 2, 10, QLatin1Char('0'))}));
}

} // namespace

// Qt Test runs a slot that has a _data partner once per row and the others once. Each run builds
// its own rig, so pages, bar contents and dialog answers do not carry over from one row to the
// next.
class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void memory_data();
    void memory();
    void pageContents_data();
    void pageContents();
    void visualizza();
    void visualizzaOfABrokenPage();
    void load_data();
    void load();
    void save_data();
    void save();
    void pageSavedInFacilitatedModeLoadsBack();
};

// The bar names tell which page was really read, since pages 1, 2, 3 and 99 hold different signs.
void TestPages::memory_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button"); // "<" or ">"
    QTest::addColumn<QString>("broken"); // page 2 left out ("missing"), cut short or naming a missing picture
    QTest::addColumn<bool>("page1");     // page 1 present
    QTest::addColumn<int>("page");       // memoriapreferiti afterwards
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<int>("messages");

    // a40 comes from start.prf, which memory() loads before the click. No numbered page holds it,
    // so finding it afterwards means nothing was loaded over it.
    const QStringList before = names({QStringLiteral("a40")}); // the bar as it was
    // The number stops at the ends instead of wrapping: 99 stays 99 and, in the next row, 1 stays
    // 1. The page is still read, so the bar goes from a40 to that page's sign.
    QTest::newRow("memoria > at 99") << 99 << ">" << "" << true << 99 << "pre99" << names({"a39"}) << 0;
    QTest::newRow("< memoria at 1") << 1 << "<" << "" << true << 1 << "pre1" << names({"a01"}) << 0;
    QTest::newRow("memoria > to 3") << 2 << ">" << "" << true << 3 << "pre3" << names({"a03"}) << 0;
    QTest::newRow("< memoria to 2") << 3 << "<" << "" << true << 2 << "pre2" << names({"a02"}) << 0;
    // a page that fails falls back to page 1, unannounced
    QTest::newRow("page 2 missing") << 1 << ">" << "missing" << true << 1 << "pre1" << names({"a01"}) << 0;
    QTest::newRow("page 2 of seven lines") << 1 << ">" << "short" << true << 1 << "pre1" << names({"a01"}) << 0;
    // This page has its eight lines, but the second names a59, which has no picture. One bad entry
    // refuses the whole page, so not even a02 reaches the bar.
    QTest::newRow("page 2 naming no picture") << 1 << ">" << "picture" << true << 1 << "pre1" << names({"a01"}) << 0;
    // page 1 is tried once: the bar stays as it was and the user is told
    QTest::newRow("page 2 and page 1 missing") << 1 << ">" << "missing" << false << 1 << "pre1" << before << 1;
    // Here the page wanted is page 1 itself, so there is nothing to fall back to and the one
    // message comes at once.
    QTest::newRow("page 1 missing at 1") << 1 << "<" << "" << false << 1 << "pre1" << before << 1;
}

void TestPages::memory()
{
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(QString, broken);
    QFETCH(bool, page1);
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QStringList, bar);
    QFETCH(int, messages);

    R r;
    writeNumberedPages(r, {2, 3, 99});
    if (page1)
        writeNumberedPages(r, {1});
    if (broken == QLatin1String("missing"))
        QFile::remove(r.install.host(QStringLiteral("prefe/pre2.prf")));
    else if (broken == QLatin1String("short"))
        r.writePage(QStringLiteral("pre2.prf"), pageOf({QStringLiteral("a02")}).mid(0, 7));
    else if (broken == QLatin1String("picture"))
        r.writePage(QStringLiteral("pre2.prf"), pageOf({QStringLiteral("a02"), QStringLiteral("a59")}));
    // Done for every row, though only the one that puts a59 on page 2 depends on it.
    r.removePicture(QStringLiteral("a59"));
    r.writePage(QStringLiteral("start.prf"), pageOf({QStringLiteral("a40")}));
    // The result of load tests false when the page went in. This must succeed, because the rows
    // that expect an unchanged bar look for a40.
    QVERIFY(!r.pages.load(r.install.host(QStringLiteral("prefe/start.prf"))));
    // Set directly and after the load, so that a row can begin at any page, 99 included, without
    // clicking its way there.
    r.m.memoriapreferiti = int16_t(start);
    r.m.listapreferiti[8] = QStringLiteral("kept");
    r.dialogs.answerOk(messages);

    if (button == QLatin1String(">"))
        r.pages.Command6_Click();
    else
        r.pages.Command5_Click();

    QCOMPARE(int(r.m.memoriapreferiti), page);
    QCOMPARE(r.texts.Label2, label);
    QCOMPARE(r.barNames(), bar);
    QCOMPARE(int(r.dialogs.boxes().size()), messages);
    // The message names pre1.prf even when page 2 was asked for, as page 1 is the last one tried.
    if (messages) {
        QCOMPARE(r.dialogs.titles().first(), QStringLiteral("Messaggio di sistema"));
        QVERIFY(r.dialogs.texts().first().contains(QStringLiteral("pre1.prf")));
    }
    // entry 8 is never loaded
    QCOMPARE(r.m.listapreferiti[8], QStringLiteral("kept"));
}

// Entries are compared apart from the bar names, because a full path and a bare code give the same
// name on the bar. The comma row has only seven lines, but its first one splits in two, which
// makes up the eight fields a page needs.
void TestPages::pageContents_data()
{
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<QStringList>("entries");

    const QString a1 = R::path(QStringLiteral("a01")), a2 = R::path(QStringLiteral("a02"));
    // An empty line keeps its slot: a02 stays on the second button and does not move up.
    QTest::newRow("empty first line") << (QStringList{"", a2} + QStringList(6, QString()))
                                      << names({"", "a02"}) << (QStringList{"", a2} + QStringList(6, QString()));
    QTest::newRow("eight lines") << pageOf({"a01", "a02"}) << names({"a01", "a02"}) << pageOf({"a01", "a02"});
    QTest::newRow("nine lines") << (pageOf({"a01", "a02"}) << R::path(QStringLiteral("a03")))
                                << names({"a01", "a02"}) << pageOf({"a01", "a02"});
    // Lines nine to twelve hold a02, which must show up nowhere: extra lines are ignored and do
    // not make the page fail.
    QTest::newRow("twelve lines") << (pageOf({"a01"}) + QStringList(4, a2)) << names({"a01"}) << pageOf({"a01"});
    // a sign code, as a page saved with suggestions on the bar holds, names a picture of the sign folder
    QTest::newRow("codes") << (QStringList{"", "a05", "a06"} + QStringList(5, QString()))
                           << names({"", "a05", "a06"}) << (QStringList{"", "a05", "a06"} + QStringList(5, QString()));
    // a comma ends a field: "a,b" is two entries
    QTest::newRow("comma") << (QStringList{a1 + QStringLiteral(",") + a2} + QStringList(6, QString()))
                           << names({"a01", "a02"}) << pageOf({"a01", "a02"});
}

void TestPages::pageContents()
{
    QFETCH(QStringList, page);
    QFETCH(QStringList, bar);
    QFETCH(QStringList, entries);

    R r;
    r.writePage(QStringLiteral("pre1.prf"), page);
    r.pages.prefins_Click();
    QCOMPARE(r.barNames(), bar);
    QCOMPARE(r.entries(8), entries);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(r.bar.Cmd[i].visible, !entries[i].isEmpty());
}

void TestPages::visualizza()
{
    R r;
    writeNumberedPages(r, {1, 2, 3});
    // The two clicks go through page 2 to page 3, so both must be loadable: a page that fails
    // would send the number back to 1.
    r.pages.Command6_Click();
    r.pages.Command6_Click();
    QCOMPARE(r.texts.Label2, QStringLiteral("pre3"));
    QCOMPARE(r.barNames(), names({QStringLiteral("a03")}));

    r.pages.prefins_Click();
    QCOMPARE(r.barNames(), names({page1Sign}));
    // prefins_Click reads page 1 without moving the page number, so the bar shows a01 while the
    // label still says pre3.
    QCOMPARE(r.texts.Label2, QStringLiteral("pre3"));
    QCOMPARE(int(r.m.memoriapreferiti), 3);
    QVERIFY(r.dialogs.boxes().isEmpty());
}

void TestPages::visualizzaOfABrokenPage()
{
    R r;
    r.addFavourites({QStringLiteral("a07")});
    // Five lines, the first holding a01. If entries were stored while being read, a01 would have
    // replaced a07 in slot 0 before the shortage came to light.
    r.writePage(QStringLiteral("pre1.prf"), pageOf({QStringLiteral("a01")}).mid(0, 5));
    r.dialogs.answerOk();
    r.pages.prefins_Click();
    QCOMPARE(r.dialogs.texts(), QStringList{QStringLiteral(
                                    "Il file C:\\programmi\\sabrel\\prefe\\pre1.prf non è una pagina di preferiti: ha meno di "
                                    "otto righe.\r\rI preferiti visualizzati non sono cambiati.")});
    QCOMPARE(r.barNames(), names({QStringLiteral("a07")}));
    QCOMPARE(r.m.listapreferiti[0], R::path(QStringLiteral("a07")));
}

// lista.prf, pre2.prf.prf, x.PRF and x.txt all get the same valid page from load(), so only the
// name decides between them. y.prf is never written, and broken.prf has three lines.
void TestPages::load_data()
{
    QTest::addColumn<QString>("chosen"); // under prefe; "-" for a cancelled dialog
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<int>("messages");

    const QStringList before = names({QStringLiteral("a40")});
    QTest::newRow("cancelled") << "-" << before << 0;
    QTest::newRow("lista.prf") << "lista.prf" << names({"a01", "a02"}) << 0;
    QTest::newRow("pre2.prf.prf") << "pre2.prf.prf" << names({"a01", "a02"}) << 0;
    // the name must end in "prf", letter case included; no message
    QTest::newRow("x.PRF") << "x.PRF" << before << 0;
    QTest::newRow("x.txt") << "x.txt" << before << 0;
    QTest::newRow("missing y.prf") << "y.prf" << before << 1;
    QTest::newRow("broken.prf") << "broken.prf" << before << 1;
}

void TestPages::load()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, bar);
    QFETCH(int, messages);

    R r;
    for (const char *name : {"lista.prf", "pre2.prf.prf", "x.PRF", "x.txt"})
        r.writePage(QLatin1String(name), pageOf({QStringLiteral("a01"), QStringLiteral("a02")}));
    r.writePage(QStringLiteral("broken.prf"), QStringList(3, R::path(QStringLiteral("a01"))));
    r.writePage(QStringLiteral("start.prf"), pageOf({QStringLiteral("a40")}));
    QVERIFY(!r.pages.load(r.install.host(QStringLiteral("prefe/start.prf"))));
    // A file picked by hand must not move the position of the memory buttons, so page 4 and its
    // label have to survive every row.
    r.m.memoriapreferiti = 4;
    r.texts.Label2 = QStringLiteral("pre4");
    const QString label = r.texts.Label2;
    const int page = r.m.memoriapreferiti;

    // No value stands for a cancelled dialog.
    r.dialogs.answerFile(chosen == QLatin1String("-") ? std::nullopt
                                                      : std::optional(r.install.host(QStringLiteral("prefe/") + chosen)));
    r.dialogs.answerOk(messages);
    r.pages.se_Click();

    // The file dialog comes first; a failure message follows it and makes two boxes.
    const ScriptedDialogs::Box &box = r.dialogs.boxes().first();
    QCOMPARE(box.kind, ScriptedDialogs::Kind::OpenFile);
    QCOMPARE(box.title, QStringLiteral("Seleziona un file (preferiti)"));
    QCOMPARE(box.text, QStringLiteral("prf|*.*|Tutti i file|*.*||"));
    QCOMPARE(box.filterIndex, 1);
    QCOMPARE(box.defaultText, QStringLiteral("C:\\programmi\\Sabrel\\prefe\\"));
    QCOMPARE(int(r.dialogs.boxes().size()), 1 + messages);
    QCOMPARE(r.barNames(), bar);
    QCOMPARE(r.texts.Label2, label);
    QCOMPARE(int(r.m.memoriapreferiti), page);
}

// An empty name is an answer without text, while cancelling gives no answer at all. Both write
// nothing and show no message.
void TestPages::save_data()
{
    QTest::addColumn<QString>("chosen"); // under prefe; "-" cancelled, "" an empty name, "/" an unwritable place
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("messages");

    QTest::newRow("lista") << "lista" << "lista.prf" << 0;
    // ".prf" always added, also to a name that has it
    QTest::newRow("pre2.prf") << "pre2.prf" << "pre2.prf.prf" << 0;
    QTest::newRow("cancelled") << "-" << "" << 0;
    QTest::newRow("empty name") << "" << "" << 0;
    QTest::newRow("unwritable") << "/" << "" << 1;
}

void TestPages::save()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(int, messages);

    R r;
    // Present beforehand with a09, so that the row that picks pre2.prf can prove the write went to
    // pre2.prf.prf.
    r.writePage(QStringLiteral("pre2.prf"), pageOf({QStringLiteral("a09")}));
    r.addFavourites({QStringLiteral("a01"), QStringLiteral("a02")});
    // The ninth entry has no button, yet it is saved: the file gets nine lines, of which a load
    // takes eight.
    r.m.listapreferiti[8] = QStringLiteral("a05");
    std::optional<QString> answer;
    if (chosen == QLatin1String("/"))
        answer = r.install.host(QStringLiteral("no/such/folder/lista"));
    else if (chosen.isEmpty())
        answer = QString();
    else if (chosen != QLatin1String("-"))
        answer = r.install.host(QStringLiteral("prefe/") + chosen);
    r.dialogs.answerFile(answer);
    r.dialogs.answerOk(messages);
    r.pages.salva_Click();

    const ScriptedDialogs::Box &box = r.dialogs.boxes().first();
    QCOMPARE(box.kind, ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(box.title, QStringLiteral("Salva file (preferiti)"));
    QCOMPARE(box.text, QStringLiteral("prf|*.*|"));
    QCOMPARE(box.filterIndex, 1);
    QVERIFY(!box.askOverwrite);
    QCOMPARE(box.defaultText, QStringLiteral("C:\\programmi\\Sabrel\\prefe\\"));
    QCOMPARE(int(r.dialogs.boxes().size()), 1 + messages);
    if (!written.isEmpty()) {
        QCOMPARE(r.install.read(QStringLiteral("prefe/") + written),
                 R::lines({R::path(QStringLiteral("a01")), R::path(QStringLiteral("a02")), QString(), QString(),
                           QString(), QString(), QString(), QString(), QStringLiteral("a05")},
                          9));
    }
    // the page picked keeps its content
    QCOMPARE(r.install.read(QStringLiteral("prefe/pre2.prf")), R::lines(pageOf({QStringLiteral("a09")})));
    // Index 1, because the save dialog is box 0.
    if (messages)
        QVERIFY(r.dialogs.texts().at(1).startsWith(QStringLiteral("Impossibile scrivere il file ")));
}

// With suggestions on the bar the entries are bare codes and not paths, and a saved page must
// still load. After a01 the dictionary offers a02 and a03, which take the second and third slots
// and leave the first empty.
void TestPages::pageSavedInFacilitatedModeLoadsBack()
{
    R r;
    r.writeDictionary({QStringLiteral("a01a02"), QStringLiteral("a01a03")});
    // No page is written before the save here, so the folder is made by hand.
    QVERIFY(QDir().mkpath(r.install.host(QStringLiteral("prefe"))));
    r.facilitated.facilitato_Click();
    r.press(QStringLiteral("a01"));
    r.dialogs.answerFile(r.install.host(QStringLiteral("prefe/sugg")));
    r.pages.salva_Click();
    QCOMPARE(r.install.read(QStringLiteral("prefe/sugg.prf")),
             R::lines({QString(), QStringLiteral("a02"), QStringLiteral("a03")}, 9));

    r.dialogs.answerFile(r.install.host(QStringLiteral("prefe/sugg.prf")));
    r.pages.se_Click();
    QCOMPARE(r.barNames(), names({QString(), QStringLiteral("a02"), QStringLiteral("a03")}));
}

// Runs without a GUI application, so code reached from these tests must not need widgets or
// pixmaps.
QTEST_GUILESS_MAIN(TestPages)
#include "tst_pages.moc"
