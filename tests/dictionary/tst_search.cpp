/*
 * Checks the search by signs: a line of three-character sign codes is matched against the
 * dictionary under a numbered mode, and each hit is drawn and then offered in a translation box.
 * The tests build a SearchRig over one shared install, queue one answer per expected box and call
 * search(mode, line). Afterwards they compare the boxes, the cells and the shared fields. An empty
 * line, or mode 2, leads away from the scan through the callbacks of the search button. Mode 3
 * additionally shows a picture named in a note.
 */
#include "dictionary/uppercase.h"
#include "searchrig.h"
#include "shared/fixedpaths.h"

#include <QFile>
#include <QTest>
#include <memory>

using platform::Answer;

namespace {

// Turns entry numbers into the meanings as the boxes show them. The numbers are positions in the
// fixture, counted from 0 in file order.
QStringList upperMeanings(const QList<int> &hits)
{
    QStringList out;
    for (int i : hits)
        out << dictionary::maiuscolo(fixtureMeanings[i]);
    return out;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests, and a failed QVERIFY here keeps them from
    // running without an install.
    void initTestCase() { m_install = std::make_unique<TestInstall>(true); QVERIFY(m_install->isValid()); }
    void hitRules_data();
    void hitRules();
    void translationBox();
    void hitDrawnBeforeItsBox();
    void cancelAtFirstHit();
    void okToTheEnd_data();
    void okToTheEnd();
    void noHit();
    void missingSignGone();
    void emptyLineOpensItalianSearch_data();
    void emptyLineOpensItalianSearch();
    void wordSplitInMode2();
    void attachedPicture_data();
    void attachedPicture();
    void attachedPictureReplaced();
    void attachedPictureMissing();
    void fileChangedBetweenSearches();

private:
    // Shared by the whole run, while each test makes its own rig over it.
    std::unique_ptr<TestInstall> m_install;
};

// Modes 1, 4 and 5 want an entry equal to the line, beginning with it or ending with it. Mode 6
// splits the line at the first p47 and wants the part before as prefix and the part after as
// suffix. Mode 3 and numbers without a rule of their own, such as 0 and 7, look for the line
// anywhere in the entry. Mode 2 is not listed because it does not scan.
void TestSearch::hitRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("hits"); // fixture entries, in file order

    QTest::newRow("1 equal, duplicates in file order") << 1 << "a01a02" << QList<int>{1, 4};
    QTest::newRow("1 one sign") << 1 << "a01" << QList<int>{0};
    // Entry 2 contains this line, as the prefix and suffix rows show, but mode 1 wants the whole
    // entry to be equal.
    QTest::newRow("1 entry longer than the line") << 1 << "b01a01" << QList<int>{};
    QTest::newRow("3 contains, never upper case") << 3 << "a01" << QList<int>{0, 1, 2, 3, 4, 6, 7};
    QTest::newRow("3 two signs") << 3 << "a01a02" << QList<int>{1, 2, 4};
    // Outside mode 6 the code p47 is compared like any other sign, so only the entry that really
    // holds it is found.
    QTest::newRow("3 p47 stands literally") << 3 << "p47" << QList<int>{7};
    QTest::newRow("0 from a hand-edited conf.cfg is similar") << 0 << "a01a02" << QList<int>{1, 2, 4};
    QTest::newRow("7 is similar") << 7 << "c01" << QList<int>{6, 8};
    QTest::newRow("4 begins, equal included") << 4 << "a01" << QList<int>{0, 1, 4};
    QTest::newRow("4 entry shorter than the line") << 4 << "a01a02a03" << QList<int>{};
    QTest::newRow("5 ends") << 5 << "a01" << QList<int>{0, 3, 6, 7};
    QTest::newRow("5 ends, equal included") << 5 << "a01a02" << QList<int>{1, 2, 4};
    // Prefix and suffix are both empty, which every one of the ten entries satisfies.
    QTest::newRow("6 p47 alone: every entry") << 6 << "p47" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("6 p47 first: the suffix") << 6 << "p47a01" << QList<int>{0, 3, 6, 7};
    QTest::newRow("6 p47 last: the prefix") << 6 << "a01p47" << QList<int>{0, 1, 4};
    // Prefix and suffix are tested separately with no check on length, so the single a01 of entry
    // 0 serves as both.
    QTest::newRow("6 prefix and suffix overlap") << 6 << "a01p47a01" << QList<int>{0};
    QTest::newRow("6 prefix and suffix") << 6 << "b01p47a02" << QList<int>{2};
    // The first p47 leaves an empty prefix and the suffix p47a01, which is then taken literally
    // and fits entry 7 alone.
    QTest::newRow("6 a further p47 in the suffix is literal") << 6 << "p47p47a01" << QList<int>{7};
    // The suffix is the literal p47 after the split, and no entry that begins with c01 ends in it.
    QTest::newRow("6 only the first p47 is the wildcard") << 6 << "c01p47p47" << QList<int>{};
}

// Runs one row and checks the hits in order, then the closing box, whose text depends on whether
// there was a hit.
void TestSearch::hitRules()
{
    QFETCH(int, mode);
    QFETCH(QString, line);
    QFETCH(QList<int>, hits);
    SearchRig rig(*m_install);
    // One OK for each hit and one for the closing box. With pending() at 0 below, a box too few
    // would be noticed as well.
    rig.dialogs.answerOk(int(hits.size()) + 1);
    rig.search(uint8_t(mode), line);

    QCOMPARE(rig.shownMeanings(), upperMeanings(hits));
    QCOMPARE(rig.dialogs.boxes().last().text,
             hits.isEmpty() ? QStringLiteral("Non esiste una corrispondenza per questo termine !") : QStringLiteral("Fine Ricerca"));
    QCOMPARE(rig.dialogs.boxes().last().title, QStringLiteral("Ricerca:"));
    QCOMPARE(rig.dialogs.pending(), 0);
    // the line searched stays as it was
    QCOMPARE(rig.m.lineadisplay, line);
}

// Only the meaning is put in upper case here; the transliteration and the note are shown as
// stored. Two hits and the closing box need the three answers.
void TestSearch::translationBox()
{
    SearchRig rig(*m_install);
    rig.dialogs.answerOk(3);
    rig.search(1, "a01a02");
    const auto &box = rig.dialogs.boxes().first();
    QCOMPARE(box.text, QStringLiteral("1) -  CASA, DIMORA\n\n2) -  pr\n\nNote: nota casa"));
    QCOMPARE(box.title, QStringLiteral("Traduzione"));
    QCOMPARE(box.buttons, platform::Buttons::OkCancel);
    QCOMPARE(box.icon, platform::Icon::None);
    QCOMPARE(box.defaultButton, 1);
    const auto &end = rig.dialogs.boxes().last();
    QCOMPARE(end.buttons, platform::Buttons::Ok);
    QCOMPARE(end.icon, platform::Icon::None);
}

// Takes the first three cells at each box, which proves that a hit is on the display before the
// user is asked about it.
void TestSearch::hitDrawnBeforeItsBox()
{
    SearchRig rig(*m_install);
    rig.dialogs.watch = [&] { return rig.cellCodes().mid(0, 3); };
    rig.dialogs.answerOk(5);
    rig.search(5, "a01");
    QCOMPARE(rig.dialogs.titles(), (QStringList{"Traduzione", "Traduzione", "Traduzione", "Traduzione", "Ricerca:"}));
    // The closing box is the fifth and is left out, as it belongs to no hit.
    QCOMPARE(rig.dialogs.seen.mid(0, 4),
             (QList<QStringList>{{"a01", "", ""}, {"a02", "a01", ""}, {"c01", "a01", ""}, {"p47", "a01", ""}}));
}

// Gives the cursor, the insertion point and a border values of their own, then cancels at the
// first hit, to separate what a search changes from what it must leave alone.
void TestSearch::cancelAtFirstHit()
{
    SearchRig rig(*m_install);
    rig.m.cursore = 3;
    rig.m.posinserimento = 6;
    rig.display.setBorder(2, true);
    rig.dialogs.answer(Answer::Cancel);
    rig.search(3, "b01a01");

    QCOMPARE(rig.dialogs.shown(), QStringLiteral("Traduzione")); // no closing message
    QCOMPARE(rig.cellCodes().mid(0, 4), (QStringList{"b01", "a01", "a02", ""}));
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("ACQUA"));
    QCOMPARE(rig.m.campotraslitterazione, QStringLiteral("mw"));
    QCOMPARE(rig.m.camponote, QString());
    // what the search leaves alone
    QCOMPARE(rig.m.lineadisplay, QStringLiteral("b01a01"));
    QCOMPARE(int(rig.m.cursore), 3);
    QCOMPARE(int(rig.m.posinserimento), 6);
    // Cell 2 was redrawn with a02, yet keeps the border set before the search.
    QVERIFY(rig.display.cell(2).border);
    QCOMPARE(rig.display.cell(0).lineSign, -1);
}

// After a full run the cells show the last hit, whereas the shared fields hold the last entry of
// the file. The two rows differ in whether that entry is itself a hit.
void TestSearch::okToTheEnd_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QStringList>("cells");        // the last hit
    QTest::addColumn<QString>("campoitaliano");    // the file's last entry

    QTest::newRow("last entry no hit: as stored") << 1 << "a01a02" << 2 << QStringList{"a01", "a02", ""}
                                                  << "fine";
    // Conversion to upper case happens at a hit, so "fine" becomes "FINE" only in this row.
    QTest::newRow("last entry a hit: in upper case") << 6 << "p47" << 10 << QStringList{"d01", "", ""} << "FINE";
}

// The transliteration and note of the last entry are the same in both rows, since a hit converts
// the meaning alone.
void TestSearch::okToTheEnd()
{
    QFETCH(int, mode);
    QFETCH(QString, line);
    QFETCH(int, hits);
    QFETCH(QStringList, cells);
    QFETCH(QString, campoitaliano);
    SearchRig rig(*m_install);
    rig.dialogs.answerOk(hits + 1);
    rig.search(uint8_t(mode), line);
    QCOMPARE(rig.dialogs.boxes().size(), hits + 1);
    QCOMPARE(rig.dialogs.boxes().last().text, QStringLiteral("Fine Ricerca"));
    QCOMPARE(rig.cellCodes().mid(0, 3), cells);
    QCOMPARE(rig.m.campoitaliano, campoitaliano);
    QCOMPARE(rig.m.campotraslitterazione, QStringLiteral("ult"));
    QCOMPARE(rig.m.camponote, QStringLiteral("ultima"));
}

// Draws the searched line first, with its links to the signs of the line, to show that a scan
// without hits leaves both the codes and the links in place. The field "fine" shows that it did
// read the whole file.
void TestSearch::noHit()
{
    SearchRig rig(*m_install);
    rig.display.show(0, rig.m.dirgeroglifici, "g01", 0);
    rig.display.show(1, rig.m.dirgeroglifici, "g02", 1);
    rig.dialogs.answerOk();
    rig.search(1, "g01g02");
    QCOMPARE(rig.dialogs.texts(), QStringList{"Non esiste una corrispondenza per questo termine !"});
    QCOMPARE(rig.cellCodes().mid(0, 3), (QStringList{"g01", "g02", ""}));
    QCOMPARE(rig.display.cell(1).lineSign, 1);
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("fine"));
}

// Mode 6 without any p47 in the line has nothing to split at. The search returns without a message
// and before reading, so the meaning set here is still there.
void TestSearch::missingSignGone()
{
    // mode 6 kept after the missing sign was deleted from the line
    SearchRig rig(*m_install);
    rig.m.campoitaliano = QStringLiteral("prima");
    rig.search(6, "a01a02");
    QCOMPARE(rig.dialogs.shown(), QString());
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("prima"));
}

// The empty line is tested before the mode, so even mode 2 goes to the Italian search.
void TestSearch::emptyLineOpensItalianSearch_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("schedeaperte");
    for (int mode : {1, 2, 3, 4, 5, 6, 0})
        QTest::addRow("mode %d", mode) << mode << false;
    QTest::newRow("cards window first") << 3 << true;
}

// Replaces the callbacks with recorders, which gives the order of the calls. The one for
// traduzione is there to show that it is not reached.
void TestSearch::emptyLineOpensItalianSearch()
{
    QFETCH(int, mode);
    QFETCH(bool, schedeaperte);
    SearchRig rig(*m_install);
    QStringList calls;
    rig.searchButton.showForm6 = [&] { calls << "Form6"; };
    rig.searchButton.italianSearch = [&] { calls << "italiano"; };
    rig.searchButton.traduzione = [&] { calls << "traduzione"; };
    rig.m.schedeaperte = schedeaperte;
    rig.search(uint8_t(mode), QString());
    QCOMPARE(calls, (schedeaperte ? QStringList{"Form6", "italiano"} : QStringList{"italiano"}));
    QCOMPARE(rig.dialogs.shown(), QString());
}

// Mode 2 with signs in the line hands over to traduzione without any box, after bringing up the
// cards window if it is open.
void TestSearch::wordSplitInMode2()
{
    SearchRig rig(*m_install);
    QStringList calls;
    rig.searchButton.showForm6 = [&] { calls << "Form6"; };
    rig.searchButton.traduzione = [&] { calls << "traduzione"; };
    rig.m.schedeaperte = true;
    rig.search(2, "a01a02");
    QCOMPARE(calls, (QStringList{"Form6", "traduzione"}));
    QCOMPARE(rig.dialogs.shown(), QString());

    // without the cards window open it is not shown
    calls.clear();
    // An ordinary scan with the cards window closed: two hits and the closing box, and neither
    // callback is used.
    rig.m.schedeaperte = false;
    rig.dialogs.answerOk(3);
    rig.search(1, "a01a02");
    QVERIFY(calls.isEmpty());
}

// Each line finds an entry whose note names a picture, but only mode 3 shows it; the other modes
// leave it as text in the box.
void TestSearch::attachedPicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("shown");
    QTest::newRow("similar, Cancel") << 3 << "c01a01" << 1;
    QTest::newRow("equal: only text") << 1 << "c01a01" << 0;
    QTest::newRow("begins: only text") << 4 << "c01a01" << 0;
    QTest::newRow("ends: only text") << 5 << "c01a01" << 0;
    QTest::newRow("missing sign: only text") << 6 << "c01p47" << 0;
}

// Cancel in the first box does not keep the picture from being shown, as the row for mode 3
// expects one. The box itself carries the note unchanged, with its asterisk and path.
void TestSearch::attachedPicture()
{
    QFETCH(int, mode);
    QFETCH(QString, line);
    QFETCH(int, shown);
    SearchRig rig(*m_install);
    rig.dialogs.answer(Answer::Cancel);
    rig.search(uint8_t(mode), line);
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("Traduzione"));
    QVERIFY(rig.dialogs.boxes().first().text.endsWith("Note: *C:\\programmi\\Sabrel\\img\\pane.png"));
    QCOMPARE(rig.picture.shown, shown);
    QCOMPARE(rig.picture.pictures.size(), shown);
    if (shown)
        QCOMPARE(rig.picture.pictures.first().size(), QSize(30, 20));
}

// Each of the two hits brings its own picture, told apart by size: 30 by 20 for the first, as in
// the test above, and 40 by 10 for the second.
void TestSearch::attachedPictureReplaced()
{
    SearchRig rig(*m_install);
    rig.dialogs.answerOk(3);
    rig.search(3, "c01");
    QCOMPARE(rig.shownMeanings(), (QStringList{"PANE", "FORNO"}));
    QCOMPARE(rig.picture.shown, 2);
    QCOMPARE(rig.picture.pictures.size(), 2);
    QCOMPARE(rig.picture.pictures.last().size(), QSize(40, 10));
    QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("Fine Ricerca"));
}

void TestSearch::attachedPictureMissing()
{
    // the similar scan's own failure: the error box ends the search
    SearchRig rig(*m_install);
    QFile::remove(rig.install.host("img/pane.png"));
    rig.dialogs.answerOk(2);
    rig.search(3, "c01");
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("Traduzione | ERRORE"));
    const auto &error = rig.dialogs.boxes().last();
    QCOMPARE(error.text, QStringLiteral("C'e' un errore nel file dizio.txt ERR> 53\nImpossibile trovare il file "
                                        "C:\\programmi\\Sabrel\\img\\pane.png\nCi sono caratteri in meno o in più nel file !"));
    QCOMPARE(error.title, QStringLiteral("ERRORE"));
    QCOMPARE(error.icon, platform::Icon::Critical);
    // shown counts the attempt even though it failed; pictures receives only those that could be
    // loaded.
    QCOMPARE(rig.picture.shown, 1);
    QVERIFY(rig.picture.pictures.isEmpty());
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("PANE"));

    // a file that is no picture
    rig.install.write("img/pane.png", "not a picture");
    // The log is emptied so that the last box can only come from the second search, where the file
    // exists but its content cannot be decoded: error 481 instead of 53.
    rig.dialogs.clear();
    rig.dialogs.answerOk(2);
    rig.search(3, "c01");
    QVERIFY(rig.dialogs.texts().last().startsWith("C'e' un errore nel file dizio.txt ERR> 481\n"));
}

// Searches twice with the same rig and replaces the file in between. The second search has to
// notice the change, as an earlier reading would give "SOLE" again.
void TestSearch::fileChangedBetweenSearches()
{
    SearchRig rig(*m_install);
    rig.dialogs.answerOk(2);
    rig.search(1, "a01");
    QCOMPARE(rig.shownMeanings(), QStringList{"SOLE"});

    rig.setDictionary(entry("a01", "astro") + entry("a01", "disco solare"));
    rig.dialogs.clear();
    // Both new entries match a01, so there are two hits and the closing box.
    rig.dialogs.answerOk(3);
    rig.search(1, "a01");
    QCOMPARE(rig.shownMeanings(), (QStringList{"ASTRO", "DISCO SOLARE"}));
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
