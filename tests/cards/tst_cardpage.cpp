/*
 * Drives the card page without a real window: a CardsRig holds the card files, the sign pictures,
 * the application state and the page logic under test. Each test writes its card files first,
 * calls Form_Load, then plays the user's clicks and compares the shown codes, the picture loads
 * and the message boxes. Files are written before the click that reads them, because a tab click
 * reads its card from disk. The rig records what the page asks for, so a test can tell a picture
 * that was tried from one that was shown.
 */
#include "cardsrig.h"

#include <QFile>
#include <QTest>

// The card page: the load of Form_Load, the card load, the tab change and the sign click.
class TestCardPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order; a slot ending in _data is not a test but fills
    // the rows of the slot it is named after.
    void formLoad();
    void cardLoad_data();
    void cardLoad();
    void tabs_data();
    void tabs();
    void personalTab_data();
    void personalTab();
    void leavingPersonalTab();
    void changedCardSeenAtOnce();
    void signClick_data();
    void signClick();
    void openAndClose();
};

namespace {

// latin("") is an empty but not null array, unlike QByteArray(). personalTab relies on that
// difference to tell an empty file from a missing one.
QByteArray latin(const char *text)
{
    return QByteArray(text);
}

} // namespace

void TestCardPage::formLoad()
{
    CardsRig rig;
    // the literal uomini.txt finds the card of tab 1 whatever its letter case
    rig.writeCard(QStringLiteral("Uomini"), cardBytes({"a01", "a02", "a03"}));
    rig.cards.Form_Load();
    // The codes stand in the order of the lines in the file.
    QCOMPARE(rig.shown(), QStringList({"a01", "a02", "a03"}));
    QCOMPARE(rig.loads, QStringList({"C:\\Programmi\\Sabrel\\gr\\a01.gif", "C:\\Programmi\\Sabrel\\gr\\a02.gif",
                                     "C:\\Programmi\\Sabrel\\gr\\a03.gif"}));
    QCOMPARE(rig.cards.selectedTab(), 1);
    QCOMPARE(rig.cards.tabCaption(26), QStringLiteral("personale"));
    QCOMPARE(rig.cards.combo1Text(), QStringLiteral("personale"));
    // Form_Load leaves the personal list empty; it is filled when tab 26 is opened.
    QVERIFY(rig.cards.combo1List().isEmpty());
    QVERIFY(!rig.cards.personalControlsVisible());
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

void TestCardPage::cardLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("missingPicture");
    QTest::addColumn<QStringList>("shown");
    // Counts the pictures asked for, not those shown: a picture that fails still counts as one
    // load.
    QTest::addColumn<int>("loads");
    QTest::newRow("no lines") << QByteArray() << "" << QStringList() << 0;
    QTest::newRow("one line") << cardBytes({"b07"}) << "" << QStringList({"b07"}) << 1;
    QTest::newRow("48 lines fill the page") << cardBytes(firstCodes(48)) << "" << firstCodes(48) << 48;
    // the 49th picture is never looked at
    QTest::newRow("a 49th line") << cardBytes(firstCodes(49)) << "" << firstCodes(48) << 48;
    // The load stops at the first picture that fails. a01 and a02 are shown, a03 is the third try,
    // and a04 is never tried, so there are 3 loads for 2 signs.
    QTest::newRow("third picture missing") << cardBytes({"a01", "a02", "a03", "a04"}) << "a03"
                                           << QStringList({"a01", "a02"}) << 3;
    QTest::newRow("a comma gives two entries") << latin("a01,b02\r\nc03\r\n") << ""
                                               << QStringList({"a01", "b02", "c03"}) << 3;
    QTest::newRow("lines ended by LF") << latin("a01\nb02\n") << "" << QStringList({"a01", "b02"}) << 2;
    QTest::newRow("last line without its end") << latin("a01\r\nb02") << "" << QStringList({"a01", "b02"}) << 2;
    // The empty line is tried as a picture and fails, which ends the card: 2 loads, 1 sign, and
    // a02 is not reached.
    QTest::newRow("an empty line stops the load") << latin("a01\r\n\r\na02\r\n") << ""
                                                  << QStringList({"a01"}) << 2;
    // The code keeps the letter case of the card file.
    QTest::newRow("code in upper case") << latin("A01\r\n") << "" << QStringList({"A01"}) << 1;
}

void TestCardPage::cardLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, missingPicture);
    QFETCH(QStringList, shown);
    QFETCH(int, loads);
    CardsRig rig;
    // Tab 1 gets a full page, so a shorter card on tab 2 must also hide the buttons left over from
    // it.
    rig.writeCard(QStringLiteral("uomini"), cardBytes(firstCodes(48)));
    rig.writeCard(QStringLiteral("Donne"), bytes);
    rig.cards.Form_Load();
    // Checked before a picture is removed, so the full first page is certain whatever the row does
    // next.
    QCOMPARE(rig.shown(), firstCodes(48));
    if (!missingPicture.isEmpty())
        QVERIFY(QFile::remove(rig.install.host(QStringLiteral("GR/") + missingPicture + QStringLiteral(".gif"))));

    rig.loads.clear();
    // Tabs count from 1 here, and tab 2 reads Donne.txt. The load list was cleared just before, so
    // its size is that of this click alone.
    rig.cards.TabStrip1_Click(2);
    QCOMPARE(rig.shown(), shown);
    QCOMPARE(rig.loads.size(), loads);
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

void TestCardPage::tabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("file");
    QTest::newRow("tab 3") << 3 << QString::fromUtf8("Divinità");
    QTest::newRow("tab 4") << 4 << "Parti corpo 1";
    QTest::newRow("tab 24") << 24 << "corde-stoffe-nodi";
}

void TestCardPage::tabs()
{
    QFETCH(int, tab);
    QFETCH(QString, file);
    CardsRig rig;
    rig.writeCard(file, cardBytes({"c01", "c02"}));
    rig.cards.Form_Load();
    rig.cards.TabStrip1_Click(tab);
    QCOMPARE(rig.cards.selectedTab(), tab);
    // The caption of a built-in tab is also the name of its card file, which is why one column
    // serves both.
    QCOMPARE(rig.cards.tabCaption(tab), file);
    QCOMPARE(rig.shown(), QStringList({"c01", "c02"}));
    QVERIFY(!rig.cards.personalControlsVisible());

    // a missing card file is an empty page and no message
    QVERIFY(QFile::remove(rig.install.host(QStringLiteral("Cartavo/") + file + QStringLiteral(".txt"))));
    // The tab is already selected; clicking it again still reads the file, so the two signs shown
    // before must go.
    rig.cards.TabStrip1_Click(tab);
    QVERIFY(rig.shown().isEmpty());
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

// The personal tab from speciale.txt and schedepref.txt, a null file being a
// missing one: missing or empty files give an empty list and an empty page.
void TestCardPage::personalTab_data()
{
    QTest::addColumn<QByteArray>("speciale");
    QTest::addColumn<QByteArray>("schedepref");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("an empty line between two names")
        << latin("A\r\n\r\nB\r\n") << latin("B\r\n") << QStringList({"A", "B"}) << "B" << QStringList({"b01", "b02"});
    QTest::newRow("a name twice is listed twice")
        << latin("A\r\nB\r\nA\r\n") << latin("A\r\n") << QStringList({"A", "B", "A"}) << "A" << QStringList({"a05"});
    QTest::newRow("only the first field of schedepref.txt")
        << latin("A\r\nB\r\n") << latin("B\r\nA\r\n") << QStringList({"A", "B"}) << "B" << QStringList({"b01", "b02"});
    // Null arrays mean the file is not written at all; the next row writes both files with no
    // bytes and expects the same result.
    QTest::newRow("both missing") << QByteArray() << QByteArray() << QStringList() << "" << QStringList();
    QTest::newRow("both empty") << latin("") << latin("") << QStringList() << "" << QStringList();
    QTest::newRow("schedepref.txt missing") << latin("A\r\n") << QByteArray() << QStringList({"A"}) << ""
                                            << QStringList();
    QTest::newRow("schedepref.txt an empty line") << latin("A\r\n") << latin("\r\n") << QStringList({"A"}) << ""
                                                  << QStringList();
    // The name in schedepref.txt becomes the current one even when neither the list nor a card
    // file knows it; only the page stays empty.
    QTest::newRow("speciale.txt missing, no card file")
        << QByteArray() << latin("C\r\n") << QStringList() << "C" << QStringList();
    // a name that would leave the card folder is no card: dizio.txt is not read as one
    QTest::newRow("a name out of the card folder") << latin("A\r\n") << latin("..\\dizio\r\n")
                                                   << QStringList({"A"}) << "..\\dizio" << QStringList();
}

void TestCardPage::personalTab()
{
    QFETCH(QByteArray, speciale);
    QFETCH(QByteArray, schedepref);
    QFETCH(QStringList, listed);
    QFETCH(QString, current);
    QFETCH(QStringList, shown);
    CardsRig rig;
    // isNull, not isEmpty: an empty array must still produce an empty file.
    if (!speciale.isNull())
        rig.writeCard(QStringLiteral("speciale"), speciale);
    if (!schedepref.isNull())
        rig.writeCard(QStringLiteral("schedepref"), schedepref);
    rig.writeCard(QStringLiteral("A"), cardBytes({"a05"}));
    rig.writeCard(QStringLiteral("B"), cardBytes({"b01", "b02"}));
    // Holds a code whose picture could be shown, so reading this file by mistake would put a01 on
    // the page.
    rig.install.write(QStringLiteral("dizio.txt"), cardBytes({"a01"}));
    // No uomini.txt is written here and the load list is not cleared afterwards, so the load count
    // below also requires that the first page asked for no picture.
    rig.cards.Form_Load();
    rig.cards.TabStrip1_Click(26);
    QCOMPARE(rig.cards.combo1List(), listed);
    QCOMPARE(rig.cards.combo1Text(), current);
    QCOMPARE(rig.cards.tabCaption(26), current);
    QVERIFY(rig.cards.personalControlsVisible());
    QCOMPARE(rig.shown(), shown);
    // no picture is loaded for a card that is not there
    QCOMPARE(rig.loads.size(), shown.size());
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

void TestCardPage::leavingPersonalTab()
{
    CardsRig rig;
    rig.writeCard(QStringLiteral("speciale"), latin("MIA\r\n"));
    rig.writeCard(QStringLiteral("schedepref"), latin("MIA\r\n"));
    rig.writeCard(QStringLiteral("MIA"), cardBytes({"d01"}));
    rig.writeCard(QStringLiteral("Animali"), cardBytes({"c05", "c06"}));
    rig.cards.Form_Load();
    rig.cards.TabStrip1_Click(26);
    rig.cards.TabStrip1_Click(6);
    QVERIFY(!rig.cards.personalControlsVisible());
    // Leaving tab 26 hides its controls but keeps the card name as its caption.
    QCOMPARE(rig.cards.tabCaption(26), QStringLiteral("MIA"));
    QCOMPARE(rig.shown(), QStringList({"c05", "c06"}));

    // the window created anew has its layout again
    rig.cards.Form_Unload();
    rig.cards.Form_Load();
    QCOMPARE(rig.cards.selectedTab(), 1);
    QCOMPARE(rig.cards.tabCaption(26), QStringLiteral("personale"));
    QCOMPARE(rig.cards.combo1Text(), QStringLiteral("personale"));
    QVERIFY(rig.cards.combo1List().isEmpty());
    QVERIFY(!rig.cards.personalControlsVisible());
}

void TestCardPage::changedCardSeenAtOnce()
{
    CardsRig rig;
    rig.writeCard(QStringLiteral("Pesci"), cardBytes({"a01", "a02"}));
    rig.cards.Form_Load();
    rig.cards.TabStrip1_Click(12);
    QCOMPARE(rig.shown(), QStringList({"a01", "a02"}));
    rig.writeCard(QStringLiteral("Pesci"), cardBytes({"b03"}));
    // The new card names b03 while its picture file holds bytes that are no picture, so the page
    // ends up empty.
    rig.install.write(QStringLiteral("GR/b03.gif"), QByteArray("no picture"));
    rig.cards.TabStrip1_Click(12);
    QVERIFY(rig.shown().isEmpty());
    // With a real picture in place the same click shows b03: neither the old card nor the failed
    // load is remembered.
    rig.install.writeSign(QStringLiteral("GR"), QStringLiteral("b03"));
    rig.cards.TabStrip1_Click(12);
    QCOMPARE(rig.shown(), QStringList({"b03"}));
}

void TestCardPage::signClick_data()
{
    QTest::addColumn<int>("cursore");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("code");
    QTest::newRow("a01") << 3 << 1 << "a01";
    QTest::newRow("past the keyboard's line limit") << 254 << 3 << "b02";
    QTest::newRow("the missing sign in its own mode") << 2 << 6 << "p47";
}

void TestCardPage::signClick()
{
    QFETCH(int, cursore);
    QFETCH(int, mode);
    QFETCH(QString, code);
    CardsRig rig;
    rig.install.writeSign(QStringLiteral("GR"), QStringLiteral("p47"));
    // The tested code stands second, and Cmd counts from 0, so Cmd_Click(1) below clicks it.
    rig.writeCard(QStringLiteral("uomini"), cardBytes({"c01", code}));
    rig.cards.Form_Load();
    rig.m.cursore = uint8_t(cursore);
    rig.m.modoricerca = uint8_t(mode);
    // An arbitrary position that must reach the insertion and still stand in the state after the
    // click.
    rig.m.posinserimento = 42;
    rig.cards.Cmd_Click(1);
    QCOMPARE(rig.m.codicecorrente, code);
    QCOMPARE(rig.texts.statusCodice, QStringLiteral("Codice: ") + code);
    QCOMPARE(rig.inserted.size(), 1);
    QCOMPARE(rig.inserted[0].code, code);
    QCOMPARE(int(rig.inserted[0].pos), 42);
    QVERIFY(rig.inserted[0].ownVariables);
    QCOMPARE(int(rig.m.posinserimento), 42);
    // The click leaves the search mode as it was, so the insertion has no lasting effect on it.
    QCOMPARE(int(rig.m.modoricerca), mode);
    QVERIFY(rig.dialogs.boxes().isEmpty());

    // a hidden button is not there to be clicked
    rig.cards.Cmd_Click(2);
    // The card has two signs, so button 2 is the first hidden one; clicking it must not add a
    // second insertion.
    QCOMPARE(rig.inserted.size(), 1);
}

void TestCardPage::openAndClose()
{
    CardsRig rig;
    rig.cards.Form_Load();
    rig.cards.open();
    // schedeaperte marks the window as open: it is set once open() has run and cleared by
    // Form_Unload.
    QVERIFY(rig.m.schedeaperte);
    rig.cards.Form_Unload();
    QVERIFY(!rig.m.schedeaperte);
}

// Starts without a GUI application, so no widget may be created in these tests. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCardPage)
#include "tst_cardpage.moc"
