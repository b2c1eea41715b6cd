// The insertion types and the facilitated insertion: suggestions from the
// dictionary on the favourites bar, and the suggestion click.
#include "favouritesrig.h"

#include "shared/fixedpaths.h"

#include <QDir>
#include <QTest>

using R = FavouritesRig;

namespace {

// The codes of the display cells: `codes` from cell 0, the rest empty.
QStringList cells(const QString &codes)
{
    QStringList out;
    for (int at = 0; at < codes.size(); at += 3)
        out << codes.mid(at, 3);
    while (out.size() < 12)
        out << QString();
    return out;
}

// The dictionary of the example: b02 and c03 follow a01, a repeat between.
const QStringList example{"a01b02c03", "a01b02d04", "a01c03", "a01", "e05a01"};

// A rig in facilitated mode with pictures for the codes the tests name.
struct Rig : R
{
    Rig()
    {
        for (const char *code : {"b02", "c03", "d04", "e05", "f06", "g07", "h08", "i09", "l10", "m11", "n12"})
            addPicture(QLatin1String(code));
        facilitated.facilitato_Click();
        beeps = 0;
    }
};

} // namespace

class TestFacilitated : public QObject
{
    Q_OBJECT

private slots:
    void insertionType();
    void suggestions_data();
    void suggestions();
    void suggestionClick();
    void moreThanEight();
    void fieldsOfTheEntryReadLast_data();
    void fieldsOfTheEntryReadLast();
    void lineAndDisplayAgree_data();
    void lineAndDisplayAgree();
    void noSuggestionLeftBehind();
    void clickOnNoSuggestion();
    void blankKeyOffersNothing();
    void clickOnAFavourite();
    void favouriteKeepsNoSuggestionsCode_data();
    void favouriteKeepsNoSuggestionsCode();
    void signNotDrawnIsNotTaken_data();
    void signNotDrawnIsNotTaken();
    void unreadableDictionary_data();
    void unreadableDictionary();
    void brokenEndIsQuiet();
};

void TestFacilitated::insertionType()
{
    R r;
    r.addFavourites({QStringLiteral("a01"), QStringLiteral("a02")});
    r.facilitated.facilitato_Click();
    QVERIFY(r.m.inserimentofacilitato);
    QCOMPARE(r.beeps, 1);
    QCOMPARE(r.barNames(), names({}));
    for (const favourites::BarButton &button : r.bar.Cmd) {
        QVERIFY(!button.visible);
        QVERIFY(button.picture.isNull());
    }
    // the entries stay; the bar stays hidden and empty until a page is loaded
    QCOMPARE(r.m.listapreferiti[1], R::path(QStringLiteral("a02")));
    r.facilitated.normale_Click();
    QVERIFY(!r.m.inserimentofacilitato);
    QCOMPARE(r.barNames(), names({}));
    QCOMPARE(r.beeps, 1);
}

void TestFacilitated::suggestions_data()
{
    QTest::addColumn<QStringList>("dictionary");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<QStringList>("entries"); // entries 1 to 3

    QTest::newRow("example") << example << "a01" << names({"b02", "c03"}) << QStringList{"b02", "c03", ""};
    // only a repeat of the suggestion just before is dropped
    QTest::newRow("a sign back after another") << QStringList{"a01b02", "a01c03", "a01b02"} << "a01"
                                               << names({"b02", "c03", "b02"}) << QStringList{"b02", "c03", "b02"};
    // the dropped repeat leaves its entry behind
    QTest::newRow("repeat at the end") << QStringList{"a01b02", "a01b02"} << "a01" << names({"b02"})
                                       << QStringList{"b02", "b02", ""};
    QTest::newRow("an entry of the sign alone") << QStringList{"a01", "e05a01"} << "a01" << names({}) << QStringList{"", "", ""};
    QTest::newRow("letter case counts") << QStringList{"A01b02", "a01c03"} << "a01" << names({"c03"}) << QStringList{"c03", "", ""};
    QTest::newRow("no entry") << QStringList{} << "a01" << names({}) << QStringList{"", "", ""};
}

void TestFacilitated::suggestions()
{
    QFETCH(QStringList, dictionary);
    QFETCH(QString, typed);
    QFETCH(QStringList, bar);
    QFETCH(QStringList, entries);

    Rig r;
    r.writeDictionary(dictionary);
    r.press(typed);

    QCOMPARE(r.barNames(), bar);
    QCOMPARE(r.tooltips(), bar);
    QCOMPARE(r.entries(4).mid(1), entries);
    QCOMPARE(int(r.m.numsuggerimenti), int(bar.size() - bar.count(QString())));
    QCOMPARE(r.m.lineadisplay, typed);
    QCOMPARE(r.shown(), cells(typed));
    QCOMPARE(r.texts.statusCodice, QStringLiteral("Codice: ") + typed);
    QVERIFY(r.dialogs.boxes().isEmpty());
}

void TestFacilitated::suggestionClick()
{
    Rig r;
    r.writeDictionary(example);
    r.press(QStringLiteral("a01"));
    const QString statusCodice = r.texts.statusCodice;
    r.m.listapreferiti[5] = R::path(QStringLiteral("a30"));

    r.favs.Cmd_MouseDown(0, Qt::LeftButton);

    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01b02"));
    QCOMPARE(r.m.codicecorrente, QStringLiteral("a01b02"));
    QCOMPARE(r.shown(), cells(QStringLiteral("a01b02")));
    // the bar offers what follows a01b02; the favourites held in entries 0 to 7 are gone
    QCOMPARE(r.barNames(), names({"c03", "d04"}));
    QCOMPARE(r.entries(8), (QStringList{"", "c03", "d04", "", "", "", "", ""}));
    QCOMPARE(r.texts.statusCodice, statusCodice);
    // the snapshot holds the new line
    QVERIFY(r.install.read(QStringLiteral("Undo.dat")).startsWith("file undo\r\na01b02\r\n"));

    // any mouse button takes a suggestion
    r.favs.Cmd_MouseDown(1, Qt::RightButton);
    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01b02d04"));
    QCOMPARE(r.barNames(), names({}));
}

void TestFacilitated::moreThanEight()
{
    Rig r;
    const QStringList followers{"b02", "c03", "d04", "e05", "f06", "g07", "h08", "i09", "l10", "m11"};
    QStringList dictionary;
    for (const QString &f : followers)
        dictionary << QStringLiteral("a01") + f;
    r.writeDictionary(dictionary);
    r.press(QStringLiteral("a01"));
    QCOMPARE(r.barNames(), followers.mid(0, 8));
    QCOMPARE(r.m.listapreferiti[8], QStringLiteral("i09"));
    QCOMPARE(int(r.m.numsuggerimenti), 8);

    // a click with a full bar offers again from the first button
    r.writeDictionary({QStringLiteral("a01b02n12")});
    r.favs.Cmd_MouseDown(0, Qt::LeftButton);
    QCOMPARE(r.barNames(), names({"n12"}));
    QCOMPARE(int(r.m.numsuggerimenti), 1);
}

void TestFacilitated::fieldsOfTheEntryReadLast_data()
{
    QTest::addColumn<int>("followers"); // entries a01 + a follower, then one entry z
    QTest::addColumn<QString>("last");

    QTest::newRow("to the end") << 3 << "a50";
    // the scan stops at the eighth suggestion
    QTest::newRow("stopped at eight") << 9 << "a01a09";
}

void TestFacilitated::fieldsOfTheEntryReadLast()
{
    QFETCH(int, followers);
    QFETCH(QString, last);

    Rig r;
    QStringList dictionary;
    for (int i = 2; i < 2 + followers; ++i)
        dictionary << QStringLiteral("a01a%1").arg(i, 2, 10, QLatin1Char('0'));
    dictionary << QStringLiteral("a50");
    r.writeDictionary(dictionary);
    r.press(QStringLiteral("a01"));
    QCOMPARE(r.m.campoitaliano, QStringLiteral("m") + last);
    QCOMPARE(r.m.campotraslitterazione, QStringLiteral("t") + last);
    QCOMPARE(r.m.camponote, QString());
}

void TestFacilitated::lineAndDisplayAgree_data()
{
    QTest::addColumn<int>("before"); // signs typed with normal insertion first
    QTest::addColumn<int>("clicks"); // clicks on the first suggestion
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("cursore");

    const QString earlier = QStringLiteral("a20a21a22a23a24a25a26a27a28a29a30");
    QTest::newRow("empty line") << 0 << 2 << "a01b02c03" << cells(QStringLiteral("a01b02c03")) << 3;
    QTest::newRow("after two signs") << 2 << 2 << "a20a21a01b02c03" << cells(QStringLiteral("a20a21a01b02c03")) << 5;
    // past the twelfth cell the display scrolls as an insertion does
    QTest::newRow("past the twelfth cell") << 11 << 2 << earlier + "a01b02c03"
                                           << cells(earlier.mid(6) + QStringLiteral("a01b02c03")) << 14;
}

void TestFacilitated::lineAndDisplayAgree()
{
    QFETCH(int, before);
    QFETCH(int, clicks);
    QFETCH(QString, line);
    QFETCH(QStringList, shown);
    QFETCH(int, cursore);

    Rig r;
    r.writeDictionary(example);
    r.facilitated.normale_Click();
    for (int i = 0; i < before; ++i)
        r.press(QStringLiteral("a%1").arg(20 + i));
    r.facilitated.facilitato_Click();
    r.press(QStringLiteral("a01"));
    for (int i = 0; i < clicks; ++i)
        r.favs.Cmd_MouseDown(0, Qt::LeftButton);

    QCOMPARE(r.m.lineadisplay, line);
    QCOMPARE(r.shown(), shown);
    QCOMPARE(int(r.m.cursore), cursore);
    // the word built since the key press
    QCOMPARE(r.m.codicecorrente, QStringLiteral("a01b02c03"));
}

void TestFacilitated::noSuggestionLeftBehind()
{
    Rig r;
    r.writeDictionary({QStringLiteral("a01b02"), QStringLiteral("a01c03"), QStringLiteral("a01d04"),
                       QStringLiteral("e05f06")});
    r.press(QStringLiteral("a01"));
    QCOMPARE(r.barNames(), names({"b02", "c03", "d04"}));
    r.press(QStringLiteral("e05"));
    QCOMPARE(r.barNames(), names({"f06"}));
    QCOMPARE(r.tooltips(), names({"f06"}));
    r.press(QStringLiteral("a02"));
    QCOMPARE(r.barNames(), names({}));
    QCOMPARE(r.tooltips(), names({}));
    QCOMPARE(int(r.m.numsuggerimenti), 0);
}

void TestFacilitated::clickOnNoSuggestion()
{
    Rig r;
    r.writeDictionary(example);
    r.press(QStringLiteral("a01"));
    const QStringList bar = r.barNames();
    const QByteArray undo = r.install.read(QStringLiteral("Undo.dat"));

    r.favs.Cmd_MouseDown(4, Qt::LeftButton);
    QCOMPARE(r.beeps, 1);
    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01"));
    QCOMPARE(r.m.codicecorrente, QStringLiteral("a01"));
    QCOMPARE(r.barNames(), bar);
    QCOMPARE(r.install.read(QStringLiteral("Undo.dat")), undo);
}

void TestFacilitated::blankKeyOffersNothing()
{
    // a key of a group never loaded has no code: no sign typed, none follows
    Rig r;
    r.writeDictionary(example);
    r.press(QStringLiteral("a01"));
    r.m.gruppo = 2;
    r.kb.tasto_Click(5);
    QCOMPARE(r.beeps, 1);
    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01"));
    QCOMPARE(r.barNames(), names({}));
    QVERIFY(r.dialogs.boxes().isEmpty());
}

void TestFacilitated::clickOnAFavourite()
{
    // a favourite's picture path enters the line as its sign code
    Rig r;
    r.writeDictionary(example);
    r.writePage(QStringLiteral("pre1.prf"), {R::path(QStringLiteral("b02")), R::path(QStringLiteral("c03")), {}, {}, {}, {}, {}, {}});
    r.press(QStringLiteral("a01"));
    r.pages.prefins_Click();
    QCOMPARE(r.barNames(), names({"b02", "c03"}));

    r.favs.Cmd_MouseDown(1, Qt::LeftButton);
    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01c03"));
    QCOMPARE(r.m.codicecorrente, QStringLiteral("a01c03"));
    QCOMPARE(r.shown(), cells(QStringLiteral("a01c03")));
}

void TestFacilitated::favouriteKeepsNoSuggestionsCode_data()
{
    QTest::addColumn<QString>("action"); // what puts favourites on the suggestions' buttons
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<QStringList>("tooltips");

    QTest::newRow("page load") << "page" << names({"a05", "a06"}) << names({});
    // c03 is still a suggestion on its button
    QTest::newRow("Inserisci preferiti") << "F4" << names({"a01", "c03"}) << names({"", "c03"});
    QTest::newRow("canc") << "canc" << names({"a05", "c03"}) << names({});
}

void TestFacilitated::favouriteKeepsNoSuggestionsCode()
{
    QFETCH(QString, action);
    QFETCH(QStringList, bar);
    QFETCH(QStringList, tooltips);

    Rig r;
    r.writeDictionary(example);
    r.m.listapreferiti[0] = R::path(QStringLiteral("a05"));
    r.press(QStringLiteral("a01"));
    QCOMPARE(r.tooltips(), names({"b02", "c03"}));

    if (action == QLatin1String("page")) {
        r.writePage(QStringLiteral("pre1.prf"), {R::path(QStringLiteral("a05")), R::path(QStringLiteral("a06")), {}, {}, {}, {}, {}, {}});
        r.pages.prefins_Click();
    } else if (action == QLatin1String("F4")) {
        r.favs.inserici_Click();
    } else {
        r.favs.elim_Click();
        r.favs.Co2_Click();
        r.favs.Co4_Click();
    }
    QCOMPARE(r.barNames(), bar);
    // a button showing a favourite names no suggestion of an earlier key
    QCOMPARE(r.tooltips(), tooltips);
}

void TestFacilitated::signNotDrawnIsNotTaken_data()
{
    QTest::addColumn<QString>("missing"); // the sign whose picture is gone
    QTest::addColumn<bool>("click");      // a click on the first suggestion after the key a01
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("bar");

    // the key's sign is not on the line: nothing follows it
    QTest::newRow("typed sign") << "a01" << false << "a01" << names({});
    // the suggestion is not on the line: the word and its suggestions stay
    QTest::newRow("suggestion") << "b02" << true << "a01" << names({"", "d04"});
}

void TestFacilitated::signNotDrawnIsNotTaken()
{
    QFETCH(QString, missing);
    QFETCH(bool, click);
    QFETCH(QString, word);
    QFETCH(QStringList, bar);

    Rig r;
    r.writeDictionary({QStringLiteral("a01b02c03"), QStringLiteral("a01d04")});
    r.removePicture(missing);
    const QString line = missing == QLatin1String("a01") ? QString() : QStringLiteral("a01");
    r.press(QStringLiteral("a01"));
    if (click)
        r.favs.Cmd_MouseDown(0, Qt::LeftButton);

    QCOMPARE(r.m.lineadisplay, line);
    QCOMPARE(r.shown(), cells(line));
    QCOMPARE(r.m.codicecorrente, word);
    QCOMPARE(r.barNames(), bar);
}

void TestFacilitated::unreadableDictionary_data()
{
    QTest::addColumn<bool>("folder"); // a folder in the file's place, else no file

    QTest::newRow("missing") << false;
    QTest::newRow("a folder in its place") << true;
}

void TestFacilitated::unreadableDictionary()
{
    QFETCH(bool, folder);

    Rig r;
    if (folder)
        QVERIFY(QDir().mkpath(r.install.host(QStringLiteral("dizio.txt"))));
    const QString error = dictionary::DictionaryStore().read()->error();
    QVERIFY(!error.isEmpty());
    r.dialogs.answerOk();
    r.press(QStringLiteral("a01"));
    // the store's message, once
    QCOMPARE(r.dialogs.texts(), QStringList{error});
    QCOMPARE(r.dialogs.titles(), QStringList{QStringLiteral("ERRORE")});
    // the typed sign still goes on the line
    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01"));
    QCOMPARE(r.shown(), cells(QStringLiteral("a01")));
    QCOMPARE(r.barNames(), names({}));
}

void TestFacilitated::brokenEndIsQuiet()
{
    Rig r;
    r.writeDictionary({QStringLiteral("a01b02")});
    r.install.write(QStringLiteral("dizio.txt"),
                    r.install.read(QStringLiteral("dizio.txt")) + "\"a01c03\"\r\n\"mezza\"\r\n");
    r.press(QStringLiteral("a01"));
    QCOMPARE(r.barNames(), names({"b02"}));
    QVERIFY(r.dialogs.boxes().isEmpty());
    // the failed reading of the half entry leaves its fields behind
    QCOMPARE(r.m.campoitaliano, QStringLiteral("mezza"));
}

QTEST_GUILESS_MAIN(TestFacilitated)
#include "tst_facilitated.moc"
