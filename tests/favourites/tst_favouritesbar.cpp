// The favourites bar: the favourite click, "Inserisci preferiti", the file
// preferiti and the deletion panel.
#include "favouritesrig.h"

#include "shared/fixedpaths.h"

#include <QDir>
#include <QTest>

using R = FavouritesRig;

namespace {

// a01 .. a<n>
QStringList signs(int first, int last)
{
    // Both ends are included and the number has two digits: 1 and 3 give a01, a02, a03.
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QStringLiteral("a%1").arg(n, 2, 10, QLatin1Char('0'));
    return out;
}

QStringList paths(const QStringList &codes)
{
    QStringList out;
    // An unused slot holds an empty text, not a folder path without a code, so empty codes stay
    // empty.
    for (const QString &code : codes)
        out << (code.isEmpty() ? QString() : R::path(code));
    return out;
}

} // namespace

// Each test builds its own rig, so neither favourites nor files carry over from one to the next or
// between data rows.
class TestFavouritesBar : public QObject
{
    Q_OBJECT

private slots:
    void firstAddition();
    void refusals_data();
    void refusals();
    void filling_data();
    void filling();
    void cutOnlyTheLinesLastSign_data();
    void cutOnlyTheLinesLastSign();
    void oneMarkAfterTheCellsEmptied();
    void favouriteClick_data();
    void favouriteClick();
    void clickUnderAnotherFolder();
    void clickTakesTheSignShown();
    void panel_data();
    void panel();
    void cancMovesEntry8IntoSlot7();
    void cancKeepsAFavouriteWhosePictureIsGone();
    void unwritablePreferiti();
};

void TestFavouritesBar::firstAddition()
{
    R r;
    r.press(QStringLiteral("a01"));
    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01"));
    r.favs.inserici_Click();

    // Spelled out in full, this pins the exact text stored; comparisons through R::path would
    // follow a change of the default folder.
    QCOMPARE(r.m.listapreferiti[0], QStringLiteral("C:\\Programmi\\Sabrel\\GR\\a01.gif"));
    QCOMPARE(r.barNames(), names({QStringLiteral("a01")}));
    QVERIFY(r.bar.Cmd[0].visible);
    // F4 moves the sign from the line to the bar: the line ended in the picked code, so it goes
    // from a01 to empty.
    QCOMPARE(r.m.lineadisplay, QString());
    QCOMPARE(r.shown(), QStringList(12, QString()));
    QCOMPARE(r.m.codicecorrente, QString());
    QCOMPARE(int(r.m.postopreferito), 1);
    // There is one line for each of the eight slots, so one path is followed by the ends of seven
    // empty lines.
    QCOMPARE(r.install.read(QStringLiteral("preferiti")),
             QByteArray("C:\\Programmi\\Sabrel\\GR\\a01.gif\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    QVERIFY(r.dialogs.boxes().isEmpty());

    // the cells were emptied: the next sign starts again at cell 0
    r.press(QStringLiteral("a02"));
    QCOMPARE(r.shown().first(), QStringLiteral("a02"));
    QCOMPARE(int(r.m.cursore), 1);
}

void TestFavouritesBar::refusals_data()
{
    QTest::addColumn<QString>("setup"); // "F4": a first addition; else codes pressed, then codicecorrente
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    const QString pick = QStringLiteral("Selezionare con il mouse il geroglifico da inserire nei preferiti e poi premere F4");
    // The first F4 clears codicecorrente, so a second one without a new key press has nothing to
    // add.
    QTest::newRow("F4 again") << "F4" << "" << pick << "Sistema:";
    QTest::newRow("nothing picked") << "" << "" << pick << "Sistema:";
    // press() writes a picture for p47, so this refusal does not rest on a missing file. It has
    // its own text and title.
    QTest::newRow("missing sign") << "p47" << "p47"
                                  << "Non è possibile inserire questo carattere nei preferiti"
                                  << "Messaggio di sistema";
    // several codes left by the Italian search: no picture of that name
    QTest::newRow("several codes") << "a01" << "a01a02" << pick << "Sistema:";
    QTest::newRow("no picture") << "a01" << "a59" << pick << "Sistema:";
}

void TestFavouritesBar::refusals()
{
    QFETCH(QString, setup);
    QFETCH(QString, current);
    QFETCH(QString, text);
    QFETCH(QString, title);

    R r;
    // The constructor draws a01 to a60, so a59 has to be removed to become a code without a
    // picture.
    r.removePicture(QStringLiteral("a59"));
    if (setup == QLatin1String("F4")) {
        r.addFavourites({QStringLiteral("a01")});
    } else if (!setup.isEmpty()) {
        if (setup == QLatin1String("p47"))
            r.dialogs.answerOk(); // the box of the missing-sign search
        r.press(setup);
        // This must follow the press, which sets codicecorrente itself.
        r.m.codicecorrente = current;
    }
    // Boxes raised by the setup are dropped, because the checks below expect exactly one.
    r.dialogs.clear();
    // The state is taken after the setup and compared after F4: a refusal may change neither the
    // line, the entries, the bar, the cells nor the file.
    const QString line = r.m.lineadisplay;
    const QStringList entries = r.entries();
    const QStringList bar = r.barNames();
    const QStringList shown = r.shown();
    const QByteArray file = r.install.read(QStringLiteral("preferiti"));

    r.dialogs.answerOk();
    r.favs.inserici_Click();

    QCOMPARE(r.dialogs.texts(), QStringList{text});
    QCOMPARE(r.dialogs.titles(), QStringList{title});
    QCOMPARE(r.dialogs.boxes().first().icon, platform::Icon::Critical);
    QCOMPARE(r.m.lineadisplay, line);
    QCOMPARE(r.entries(), entries);
    QCOMPARE(r.barNames(), bar);
    QCOMPARE(r.shown(), shown);
    QCOMPARE(r.install.read(QStringLiteral("preferiti")), file);
    // The picked code survives a refusal, while a successful addition clears it.
    QCOMPARE(r.m.codicecorrente, current);
}

void TestFavouritesBar::filling_data()
{
    QTest::addColumn<int>("additions");
    QTest::addColumn<bool>("tutti"); // "tutti", then one more addition
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("line");

    // the counter stops at 7: slot 7 is filled, and then replaced, leaving the sign on the line
    QTest::newRow("eight") << 8 << false << paths(signs(1, 8)) << 7 << "a08";
    // The eighth addition leaves a08 on the line, and the ninth key puts a09 behind it. Slot 7
    // changes from a08 to a09; slots 0 to 6 keep a01 to a07.
    QTest::newRow("nine") << 9 << false << paths(signs(1, 7) << QStringLiteral("a09")) << 7 << "a08a09";
    // After three additions the counter is 3. The new sign landing in slot 0, with the counter at
    // 1, shows that "tutti" resets it.
    QTest::newRow("tutti, then one") << 3 << true << paths({QStringLiteral("a04")}) + QStringList(7, QString()) << 1 << "";
}

void TestFavouritesBar::filling()
{
    QFETCH(int, additions);
    QFETCH(bool, tutti);
    QFETCH(QStringList, entries);
    QFETCH(int, next);
    QFETCH(QString, line);

    R r;
    r.addFavourites(signs(1, additions));
    if (tutti) {
        // The panel is opened first, since the "tutti" button is shown and hidden with it.
        r.favs.elim_Click();
        r.favs.Command2_Click();
        // The file is rewritten at once as eight empty lines, not deleted.
        QCOMPARE(r.install.read(QStringLiteral("preferiti")), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
        QCOMPARE(r.barNames(), names({}));
        QCOMPARE(int(r.m.numsuggerimenti), 0);
        r.addFavourites({QStringLiteral("a04")});
    }

    while (entries.size() < 8)
        entries << QString();
    QCOMPARE(r.entries(8), entries);
    QCOMPARE(int(r.m.postopreferito), next);
    QCOMPARE(r.m.lineadisplay, line);
    QCOMPARE(r.install.read(QStringLiteral("preferiti")), R::lines(entries));
    // A button is visible exactly when its slot holds an entry.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(r.bar.Cmd[i].visible, !entries[i].isEmpty());
}

void TestFavouritesBar::cutOnlyTheLinesLastSign_data()
{
    // The line loses its last three characters only if they equal codicecorrente. With a01a02 on
    // it, a02 leaves a01, but a01 or a05 leaves the line whole.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("current"); // set after the keys, as a card button or a favourite sets it
    QTest::addColumn<QString>("line");

    QTest::newRow("the key just pressed") << QStringList{"a01", "a02"} << "a02" << "a01";
    QTest::newRow("a sign not at the end") << QStringList{"a01", "a02"} << "a01" << "a01a02";
    QTest::newRow("a sign not on the line") << QStringList{"a01", "a02"} << "a05" << "a01a02";
    // With nothing on the line there is nothing to cut, yet the favourite is still added.
    QTest::newRow("empty line") << QStringList{} << "a05" << "";
}

void TestFavouritesBar::cutOnlyTheLinesLastSign()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, current);
    QFETCH(QString, line);

    R r;
    for (const QString &code : typed)
        r.press(code);
    // Set after the key presses, which would otherwise overwrite it.
    r.m.codicecorrente = current;
    r.favs.inserici_Click();
    QCOMPARE(r.m.lineadisplay, line);
    // The favourite goes into slot 0 in every row, whether or not the line was cut.
    QCOMPARE(r.m.listapreferiti[0], R::path(current));
}

void TestFavouritesBar::oneMarkAfterTheCellsEmptied()
{
    // After the first F4 the signs a02, a03 and a04 stand in cells 0 to 2. The second F4 empties
    // the cells, so a05 lands in cell 0, and a border left on an earlier cell would appear as a
    // second number in the list.
    R r;
    r.addFavourites({QStringLiteral("a01")});
    for (const char *code : {"a02", "a03", "a04"})
        r.press(QLatin1String(code));
    r.favs.inserici_Click();
    r.press(QStringLiteral("a05"));
    // the mark stands on the newest sign only, not also on the emptied cell of the one before
    QList<int> marked;
    for (int i = 0; i < signline::Display::cells; ++i)
        if (r.display.cell(i).border)
            marked << i;
    QCOMPARE(marked, QList<int>{0});
    QCOMPARE(r.shown().first(), QStringLiteral("a05"));
}

void TestFavouritesBar::favouriteClick_data()
{
    // The bar holds a01 in slot 0 and a02 in slot 1, and the line holds a03 before the click.
    QTest::addColumn<int>("slot");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("cursore"); // set before the click
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("beeps");

    // A cursore of -1 keeps the value left by the key press. Slot 1 adds a02 behind a03.
    QTest::newRow("left") << 1 << Qt::LeftButton << -1 << "a03a02" << 0;
    // With normal insertion only the left button inserts; the others do nothing, without a beep.
    // In facilitated mode any button takes a suggestion.
    QTest::newRow("right") << 1 << Qt::RightButton << -1 << "a03" << 0;
    QTest::newRow("middle") << 0 << Qt::MiddleButton << -1 << "a03" << 0;
    // the keyboard's line limit does not hold for a favourite
    QTest::newRow("at the keys' limit") << 0 << Qt::LeftButton << 254 << "a03a01" << 0;
    // Two favourites fill slots 0 and 1, so slot 5 is empty: the click beeps and the line stays
    // a03.
    QTest::newRow("empty slot") << 5 << Qt::LeftButton << -1 << "a03" << 1;
}

void TestFavouritesBar::favouriteClick()
{
    QFETCH(int, slot);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, cursore);
    QFETCH(QString, line);
    QFETCH(int, beeps);

    R r;
    r.addFavourites({QStringLiteral("a01"), QStringLiteral("a02")});
    r.press(QStringLiteral("a03"));
    // a09 is neither on the line nor on the bar, so a click that touches codicecorrente cannot go
    // unnoticed.
    r.m.codicecorrente = QStringLiteral("a09");
    if (cursore >= 0)
        r.m.cursore = uint8_t(cursore);
    const QByteArray undo = r.install.read(QStringLiteral("Undo.dat"));
    const QString statusCodice = r.texts.statusCodice;
    // From here the counter holds only beeps of the click under test.
    r.beeps = 0;

    r.favs.Cmd_MouseDown(slot, button);

    QCOMPARE(r.m.lineadisplay, line);
    QCOMPARE(r.beeps, beeps);
    QCOMPARE(r.texts.statusCodice, statusCodice);
    if (button == Qt::LeftButton) {
        // A taken favourite replaces codicecorrente with its own code, the last three characters
        // of the line. A left click on an empty slot clears it.
        QCOMPARE(r.m.codicecorrente, beeps ? QString() : line.right(3));
        // the snapshot of the line before the click
        QVERIFY(r.install.read(QStringLiteral("Undo.dat")).startsWith("file undo\r\na03\r\n"));
    } else {
        QCOMPARE(r.m.codicecorrente, QStringLiteral("a09"));
        QCOMPARE(r.install.read(QStringLiteral("Undo.dat")), undo);
    }
}

void TestFavouritesBar::clickUnderAnotherFolder()
{
    R r;
    r.addFavourites({QStringLiteral("a01")});
    // a new sign folder that holds a01 only
    r.addPicture(QStringLiteral("a01"), QStringLiteral("Nuovi"));
    // The folder changes after the addition, so slot 0 still holds a path under GR.
    r.m.dirgeroglifici = QStringLiteral("C:\\programmi\\Sabrel\\Nuovi");
    // With the old picture gone, the click can succeed only by looking up the code a01 in the new
    // folder.
    r.removePicture(QStringLiteral("a01"));

    r.favs.Cmd_MouseDown(0, Qt::LeftButton);
    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01"));
    QCOMPARE(r.shown().first(), QStringLiteral("a01"));
    // the cells were empty: the snapshot holds cursore 0
    QCOMPARE(r.install.read(QStringLiteral("Undo.dat")), QByteArray("file undo\r\n\r\n 0 \r\n 0 \r\n 0 \r\n"));
    // The click reads the entry without rewriting it for the new folder.
    QCOMPARE(r.m.listapreferiti[0], R::path(QStringLiteral("a01")));
}

void TestFavouritesBar::clickTakesTheSignShown()
{
    // suggestions left on the bar after "Normale": a click inserts the sign the
    // button shows, not the favourite of the slot under it
    R r;
    r.writeDictionary({QStringLiteral("a01b02"), QStringLiteral("a01c03")});
    // The rig draws only a01 to a60 by itself; without these two pictures the suggestion buttons
    // would be blank and have no name.
    r.addPicture(QStringLiteral("b02"));
    r.addPicture(QStringLiteral("c03"));
    r.facilitated.facilitato_Click();
    r.press(QStringLiteral("a01"));
    // Going back to normal insertion leaves the suggestions on the bar, whereas switching to
    // facilitated empties it.
    r.facilitated.normale_Click();
    QCOMPARE(r.barNames(), names({QStringLiteral("b02"), QStringLiteral("c03")}));

    r.favs.Cmd_MouseDown(1, Qt::LeftButton);
    QCOMPARE(r.m.lineadisplay, QStringLiteral("a01c03"));
    // With normal insertion codicecorrente is the clicked sign alone; in facilitated mode it would
    // have grown to a01c03.
    QCOMPARE(r.m.codicecorrente, QStringLiteral("c03"));
}

void TestFavouritesBar::panel_data()
{
    // p is the expected prefselezionato. It is kept apart from marked because closing the panel
    // removes the marker but not the selected slot.
    QTest::addColumn<int>("favourites"); // a01 .. a<n> added first
    QTest::addColumn<QString>("script");  // E (F5) > < c (canc) X H (Nascondi) T (tutti)
    QTest::addColumn<QStringList>("bar");  // the names of the shown buttons
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<int>("p");
    QTest::addColumn<bool>("panel");

    const QString a1 = QStringLiteral("a01"), a2 = QStringLiteral("a02"), a3 = QStringLiteral("a03"),
                  a4 = QStringLiteral("a04"), a5 = QStringLiteral("a05");
    QTest::newRow("open") << 3 << "E" << names({a1, a2, a3}) << QList<int>{0} << 0 << true;
    // Two steps bring the marker from slot 0 to 2. Deleting a03 moves a04 and a05 one slot left,
    // and the marker stays on 2, now under a04.
    QTest::newRow("canc on slot 2 of five") << 5 << "E > > c" << names({a1, a2, a4, a5}) << QList<int>{2} << 2 << true;
    // Three favourites end at slot 2, so the third and fourth steps have no effect.
    QTest::newRow("> on the last shown") << 3 << "E > > > >" << names({a1, a2, a3}) << QList<int>{2} << 2 << true;
    // On a full bar no hidden button ends the walk; the last index, 7, has to stop it.
    QTest::newRow("> on slot 7") << 8 << "E > > > > > > > > >" << names(signs(1, 8)) << QList<int>{7} << 7 << true;
    QTest::newRow("< on slot 0") << 3 << "E <" << names({a1, a2, a3}) << QList<int>{0} << 0 << true;
    // Three steps right and two left: 0, 1, 2, 3, 2, 1.
    QTest::newRow("< and >") << 4 << "E > > > < <" << names({a1, a2, a3, a4}) << QList<int>{1} << 1 << true;
    // the marker goes to the favourite on its left when its slot empties
    QTest::newRow("canc on the last") << 3 << "E > > c" << names({a1, a2}) << QList<int>{1} << 1 << true;
    // The third canc meets an empty bar and changes nothing. The marker rests on slot 0 although
    // that button is hidden, since marked() looks at captions and not at visibility.
    QTest::newRow("canc until empty") << 2 << "E c c c" << names({}) << QList<int>{0} << 0 << true;
    // F5 on an open panel starts over, taking the marker from slot 2 back to 0.
    QTest::newRow("opened again") << 3 << "E > > E" << names({a1, a2, a3}) << QList<int>{0} << 0 << true;
    // Closing clears the marker while the selection stays at 1.
    QTest::newRow("closed") << 3 << "E > X" << names({a1, a2, a3}) << QList<int>{} << 1 << false;
    // hidden buttons stay hidden
    QTest::newRow("Nascondi, then canc") << 3 << "E H c" << names({}) << QList<int>{0} << 0 << true;
    // Removing all favourites neither closes the panel nor moves the marker.
    QTest::newRow("tutti") << 3 << "E > T" << names({}) << QList<int>{1} << 1 << true;
}

void TestFavouritesBar::panel()
{
    QFETCH(int, favourites);
    QFETCH(QString, script);
    QFETCH(QStringList, bar);
    QFETCH(QList<int>, marked);
    QFETCH(int, p);
    QFETCH(bool, panel);

    R r;
    r.addFavourites(signs(1, favourites));
    // Steps are single letters parted by single spaces and run in order on one rig, so each click
    // starts from the state left by the one before.
    for (const QString &step : script.split(QLatin1Char(' '))) {
        if (step == QLatin1String("E"))
            r.favs.elim_Click();
        else if (step == QLatin1String(">"))
            r.favs.Co2_Click();
        else if (step == QLatin1String("<"))
            r.favs.Co3_Click();
        else if (step == QLatin1String("c"))
            r.favs.Co4_Click();
        else if (step == QLatin1String("X"))
            r.favs.Co5_Click();
        else if (step == QLatin1String("H"))
            r.favs.nascondi_Click();
        else if (step == QLatin1String("T"))
            r.favs.Command2_Click();
    }
    QCOMPARE(r.barNames(), bar);
    QCOMPARE(r.marked(), marked);
    QCOMPARE(int(r.m.prefselezionato), p);
    QCOMPARE(r.bar.panelVisible, panel);
    QCOMPARE(r.bar.Command2Visible, panel);
    // every change of the favourites is in preferiti
    QCOMPARE(r.install.read(QStringLiteral("preferiti")), R::lines(r.entries(8)));
}

void TestFavouritesBar::cancMovesEntry8IntoSlot7()
{
    R r;
    r.addFavourites(signs(1, 8));
    // Entry 8 lies behind the eight slots of the bar. A search with more than eight suggestions
    // can leave a bare code there, without folder or extension.
    r.m.listapreferiti[8] = QStringLiteral("a20");
    r.favs.elim_Click();
    r.favs.Co4_Click();
    // Entries 1 to 8 move down by one and entry 8 is not cleared, so a20 stands in both 7 and 8.
    QCOMPARE(r.entries(), paths(signs(2, 8)) << QStringLiteral("a20") << QStringLiteral("a20"));
    // Slot 7 shows a20, so a bare code is drawn like a full path.
    QCOMPARE(r.barNames(), signs(2, 8) << QStringLiteral("a20"));
}

void TestFavouritesBar::cancKeepsAFavouriteWhosePictureIsGone()
{
    R r;
    r.addFavourites(signs(1, 3));
    r.removePicture(QStringLiteral("a03"));
    r.favs.elim_Click();
    // The marker is on slot 0, so a01 goes, a02 moves to slot 0 and a03 to slot 1.
    r.favs.Co4_Click();
    // the favourite stays, on a blank button that is still shown
    QCOMPARE(r.entries(3), paths({QStringLiteral("a02"), QStringLiteral("a03"), QString()}));
    QVERIFY(r.bar.Cmd[1].visible);
    QVERIFY(r.bar.Cmd[1].picture.isNull());
    // A blank button has an empty name, so a03 is absent here although its entry remains.
    QCOMPARE(r.barNames(), names({QStringLiteral("a02")}));
    // The file follows the entries and not the pictures, so a03 is still written.
    QCOMPARE(r.install.read(QStringLiteral("preferiti")), R::lines(paths(signs(2, 3))));
}

void TestFavouritesBar::unwritablePreferiti()
{
    R r;
    // a folder in the file's place: no write can replace it
    QVERIFY(QDir().mkpath(r.install.host(QStringLiteral("preferiti"))));
    // The answer has to be ready before the addition, whose failed write raises the box.
    r.dialogs.answerOk();
    r.addFavourites({QStringLiteral("a01")});
    QCOMPARE(r.dialogs.titles(), QStringList{"Messaggio di sistema"});
    QVERIFY(r.dialogs.texts().first().startsWith(QStringLiteral("Impossibile scrivere il file C:\\programmi\\Sabrel\\preferiti.")));
    // the bar took the favourite all the same
    QCOMPARE(r.barNames(), names({QStringLiteral("a01")}));
    // The failed write must leave the folder standing, not remove it to make room for the file.
    QVERIFY(QFileInfo(r.install.host(QStringLiteral("preferiti"))).isDir());
}

// This main creates no GUI application, so code reached from these tests must not need a window or
// a QPixmap.
QTEST_GUILESS_MAIN(TestFavouritesBar)
#include "tst_favouritesbar.moc"
