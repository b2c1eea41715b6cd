/*
 * Checks the main window on two levels. Tests that build a bare app::Form1 look at what the window
 * has before any start-up: geometry, captions, menus, fonts and the scroll bar's thumb. Tests that
 * go through Form1Rig run Form_Load first, change the state held by the program object and call
 * refresh() to carry it to the widgets. The table-driven tests build a new window for each row, so
 * no row depends on what another left behind.
 */
#include "form1rig.h"

#include "ui/picturebox.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void controls_data();
    void controls();
    void captions_data();
    void captions();
    void menuItems_data();
    void menuItems();
    void redrawsFromState();
    void borderMarkAllRound_data();
    void borderMarkAllRound();
    void menuShortcutFromTheLetterBox();
    void groupControlsLook();
};

void TestForm1::window()
{
    app::Form1 form1;
    form1.show();
    QCOMPARE(form1.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form1.windowTitle(), QStringLiteral("Nemtaro"));
    // the client area of 11265 x 7995 twips holds the status bar along its
    // bottom, right under the keyboard frame
    const QRect client = form1.centralWidget()->geometry();
    const QRect status = form1.statusBar()->geometry();
    // At 15 twips to a pixel, 11265 / 15 = 751 and 7995 / 15 = 533. The central widget and the
    // status bar share that height, so only their sum is fixed here.
    QCOMPARE(client.width(), 751);
    QCOMPARE(client.height() + status.height(), 533);
    // QRect::bottom() is the last row inside the rectangle (top + height - 1), hence the + 1 for
    // the row that follows.
    QCOMPARE(status.top(), client.bottom() + 1);
    QCOMPARE(status.width(), 751);
    // Frame1 starts at 176 and is 337 high, so its last row is 512. That makes the client 513 high
    // and leaves 533 - 513 = 20 pixels to the status bar.
    QCOMPARE(form1.Frame1->geometry().bottom(), client.height() - 1);
    // Equal limits mean the window can't be resized. The menu bar's height is added on top of the
    // 533 pixels, as it depends on the style and font.
    QCOMPARE(form1.minimumSize(), form1.maximumSize());
    QCOMPARE(form1.height(), 533 + form1.menuBar()->height());

    QStringList menus;
    // Name and caption are joined so that one list comparison covers both, along with the order of
    // the menus.
    for (QAction *menu : form1.menuBar()->actions())
        menus << menu->menu()->objectName() + '=' + menu->text();
    QCOMPARE(menus, QStringList({"File=&File", "modifiche=&Modifiche", "Opzioni=&Opzioni", "Ricerca=&Ricerca",
                                 "fonemi=&Tabelle", "visua=&Visualizza", "tipo=Tipo di &Inserimento",
                                 "internet=Internet", "primo=&?"}));
    QCOMPARE(form1.statusBar()->objectName(), QStringLiteral("StatusBar1"));
    QStringList panels;
    // The object names count the panels from 1, while the Panel array read in other tests counts
    // from 0: the text starting with Codice: is in StatusBar1.Panel3 here and in Panel[2] there.
    for (int i = 1; i <= 3; ++i)
        panels << form1.StatusBar1->findChild<QLabel *>(QStringLiteral("StatusBar1.Panel%1").arg(i))->text();
    QCOMPARE(panels, QStringList({"Vers. 2.1", "Termini:", "Codice:"}));
}

void TestForm1::controls_data()
{
    QTest::addColumn<QString>("name");
    // The parent's object name; an empty string means that the parent has none, not that there is
    // no parent.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // in pixels, twips / 15
    QTest::addColumn<QString>("tooltip");
    // Kept apart from the tooltip because the two can differ: Co5 has a tooltip and no accessible
    // name, Command7 the reverse.
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("Shape1") << "Shape1" << "" << QRect(8, 16, 737, 169) << "" << "" << true << false;
    // The first and the last of twelve cells. They step by (656 - 40) / 11 = 56 pixels but are 57
    // wide, so neighbours share one column of pixels; borderMarkAllRound deals with the effect on
    // the border.
    QTest::newRow("Tavrel(0)") << "Tavrel(0)" << "" << QRect(40, 32, 57, 54) << "" << "" << true << false;
    QTest::newRow("Tavrel(11)") << "Tavrel(11)" << "" << QRect(656, 32, 57, 54) << "" << "" << true << false;
    QTest::newRow("Label1") << "Label1" << "" << QRect(16, 96, 233, 17) << "" << "" << true << false;
    QTest::newRow("Cmd(7)") << "Cmd(7)" << "" << QRect(680, 104, 49, 49) << "" << "" << true << false;
    QTest::newRow("Command1") << "Command1" << "" << QRect(8, 128, 41, 41) << "cancella geroglifico selezionato"
                              << "cancella geroglifico selezionato" << false << false;
    QTest::newRow("Command12") << "Command12" << "" << QRect(128, 128, 41, 41) << "Ricerca" << "Ricerca" << true << false;
    QTest::newRow("Command4") << "Command4" << "" << QRect(288, 128, 41, 41) << "vai a fine frase" << "vai a fine frase" << true << false;
    QTest::newRow("Command5") << "Command5" << "" << QRect(344, 152, 73, 25) << "" << "" << true << false;
    QTest::newRow("Co5") << "Co5" << "" << QRect(579, 152, 25, 25) << "Chiude questo pannello comandi" << "" << true << true;
    QTest::newRow("Command2") << "Command2" << "" << QRect(695, 152, 41, 25) << "Cancella tutti i preferiti visualizzati" << "" << true << false;
    QTest::newRow("Frame1") << "Frame1" << "" << QRect(0, 176, 745, 337) << "" << "" << true << false;
    // Keys step by 64 pixels both ways. tasto(19) sits at 8 + 9 * 64 = 584 and 16 + 64 = 80, the
    // end of a second row of ten, since the column at 648 holds the scroll bar, the letter box and
    // Command7 there. tasto(20) opens the third row at 16 + 2 * 64 = 144, and tasto(52) reaches
    // the column at 648 in the fifth.
    QTest::newRow("tasto(0)") << "tasto(0)" << "Frame1" << QRect(8, 16, 57, 57) << "" << "" << true << false;
    QTest::newRow("tasto(19)") << "tasto(19)" << "Frame1" << QRect(584, 80, 57, 57) << "" << "" << true << false;
    QTest::newRow("tasto(20)") << "tasto(20)" << "Frame1" << QRect(8, 144, 57, 57) << "" << "" << true << false;
    QTest::newRow("tasto(52)") << "tasto(52)" << "Frame1" << QRect(648, 272, 57, 57) << "" << "" << true << false;
    QTest::newRow("HScroll1") << "HScroll1" << "Frame1" << QRect(648, 16, 57, 17) << "" << "" << true << false;
    QTest::newRow("Text1") << "Text1" << "Frame1" << QRect(648, 35, 57, 40) << "cliccare per immettere un valore scheda" << "" << true << false;
    QTest::newRow("Command7") << "Command7" << "Frame1" << QRect(648, 80, 57, 57) << "" << "Command7" << true << false;
}

void TestForm1::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, tooltip);
    QFETCH(QString, accessibleName);
    QFETCH(bool, enabled);
    QFETCH(bool, hidden);
    app::Form1 form1;
    auto *control = form1.findChild<QWidget *>(name);
    // A wrong name gives a null pointer; QVERIFY leaves the test here, before it is used.
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->toolTip(), tooltip);
    QCOMPARE(control->accessibleName(), accessibleName);
    QCOMPARE(control->isEnabled(), enabled);
    // isHidden() tells whether the control itself was hidden. isVisible() would be false for every
    // row, as the window is never shown in this test.
    QCOMPARE(control->isHidden(), hidden);
}

void TestForm1::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << "Label1" << ">>>";
    QTest::newRow("Command5") << "Command5" << "< memoria";
    QTest::newRow("Label2") << "Label2" << "nome file";
    QTest::newRow("Command6") << "Command6" << "memoria >";
    QTest::newRow("Co3") << "Co3" << "<";
    QTest::newRow("Co4") << "Co4" << "canc";
    QTest::newRow("Command2") << "Command2" << "tutti";
    QTest::newRow("Text1") << "Text1" << "A";
}

void TestForm1::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    app::Form1 form1;
    // Looked up as a plain QObject and read through the text property, so labels, buttons and the
    // line edit share one test. A class without that property would give an empty string.
    QObject *control = form1.findChild<QObject *>(name);
    QVERIFY(control);
    QCOMPARE(control->property("text").toString(), caption);
}

void TestForm1::menuItems_data()
{
    QTest::addColumn<QString>("name");
    // The object name of the menu that must hold the item, not its caption.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    // In QKeySequence's portable form, which doesn't change with the language of the system.
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("stampa") << "stampa" << "File" << "&Stampa" << "" << false << true;
    QTest::newRow("Esci") << "Esci" << "File" << "&Esci" << "" << false << true;
    QTest::newRow("undo") << "undo" << "modifiche" << "&Undo" << "Ctrl+Z" << false << true;
    QTest::newRow("codice") << "codice" << "Opzioni" << "Visualizza &codice" << "F11" << false << true;
    QTest::newRow("frase") << "frase" << "Opzioni" << "Visualizza codice &frase" << "F12" << false << true;
    QTest::newRow("separa2") << "separa2" << "Opzioni" << "" << "" << false << true;
    QTest::newRow("percorso") << "percorso" << "Opzioni" << "&Dir geroglifici" << "" << false << true;
    QTest::newRow("prefins") << "prefins" << "Opzioni" << "&Visualizza preferiti" << "F3" << false << true;
    QTest::newRow("nascondi") << "nascondi" << "Opzioni" << "&Nascondi preferiti" << "F6" << false << true;
    QTest::newRow("salva") << "salva" << "Opzioni" << "&Save preferiti" << "F8" << false << true;
    QTest::newRow("Uguale") << "Uguale" << "Ricerca" << "&Termine presente" << "" << true << true;
    QTest::newRow("finisce") << "finisce" << "Ricerca" << "&Finisce per..." << "" << true << true;
    QTest::newRow("mancante") << "mancante" << "Ricerca" << "&Geroglifico mancante" << "" << true << false;
    QTest::newRow("divisore2(1)") << "divisore2(1)" << "fonemi" << "" << "" << false << true;
    QTest::newRow("numeri") << "numeri" << "fonemi" << "&Numeri" << "" << false << true;
    QTest::newRow("schede") << "schede" << "visua" << "&Schede" << "" << false << true;
    QTest::newRow("facilitato") << "facilitato" << "tipo" << "&Facilitato" << "F9" << false << true;
    QTest::newRow("normale") << "normale" << "tipo" << "&Normale" << "F2" << false << true;
    QTest::newRow("connetti") << "connetti" << "internet" << "Connetti a Zelmora" << "" << false << true;
    QTest::newRow("Info") << "Info" << "primo" << "&Info" << "" << false << true;
}

void TestForm1::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, checkable);
    QFETCH(bool, enabled);
    app::Form1 form1;
    QAction *item = form1.action(name);
    QVERIFY(item);
    QCOMPARE(item->objectName(), name);
    QVERIFY(form1.menu(menu)->actions().contains(item));
    // An empty caption in the table marks a separator: separa2 and divisore2(1) must be
    // separators, and the rows with a caption must not be.
    QCOMPARE(item->isSeparator(), caption.isEmpty());
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut().toString(), shortcut);
    QCOMPARE(item->isCheckable(), checkable);
    // No item is checked on a bare window, the checkable ones included; the mark on the search
    // mode comes with Form_Load.
    QVERIFY(!item->isChecked());
    QCOMPARE(item->isEnabled(), enabled);
}

// Changes several parts of the state first and calls refresh() once, then does the reverse for one
// cell. Both directions matter: a refresh that only added pictures or offsets would pass the first
// half and fail the second.
void TestForm1::redrawsFromState()
{
    Form1Rig f(Form1Rig::Install::Small, Form1Rig::Start::NotStarted);
    f.n.Form_Load();
    ui::PictureBox *cell = f.form1.Tavrel[2];
    const QPoint restingPlace = cell->pos();
    // The key identifies the icon object's content. An icon built again, even from the same
    // picture, would get another key, so an equal value after refresh() shows that key 0 was not
    // redrawn.
    const qint64 keyIcon = f.form1.tasto[0]->icon().cacheKey();

    QVERIFY(f.n.display.show(2, f.m.dirgeroglifici, QStringLiteral("a03")));
    f.n.display.setRaised(2, true);
    f.n.display.setTooltip(2, QStringLiteral("a03"));
    // An empty key has neither picture nor code, so refresh() must clear both the icon and the
    // accessible name.
    f.n.keys[1] = {};
    f.n.searchMenu.Cerca = true;
    f.n.searchMenu.Label1 = QStringLiteral("TIPO RICERCA: Cerca Simile");
    f.n.mainTexts.statusCodice = QStringLiteral("Codice: a03");
    // Red is in the low byte, the order of a Windows colour, so 0x0000FF must come out as red and
    // not as blue.
    f.n.colours.Frame1 = 0x0000FF;
    f.n.refresh();

    QVERIFY(cell->hasPicture());
    QCOMPARE(cell->accessibleName(), QStringLiteral("a03"));
    QCOMPARE(cell->toolTip(), QStringLiteral("a03"));
    // 100 / 15 = 6.67, rounded to 7 pixels; up means a smaller y.
    QCOMPARE(cell->pos(), restingPlace - QPoint(0, 7)); // raised by 100 twips
    QVERIFY(f.form1.tasto[1]->icon().isNull());
    QCOMPARE(f.form1.tasto[1]->accessibleName(), QString());
    QCOMPARE(f.form1.tasto[0]->icon().cacheKey(), keyIcon); // unchanged keys are left alone
    QVERIFY(f.form1.action("Cerca")->isChecked());
    QCOMPARE(f.form1.Label1->text(), QStringLiteral("TIPO RICERCA: Cerca Simile"));
    QCOMPARE(f.form1.Panel[2]->text(), QStringLiteral("Codice: a03"));
    QCOMPARE(f.form1.Frame1->palette().color(QPalette::Window), QColor(Qt::red));

    // The cell must return to exactly its first position, so the offset has to be taken from the
    // resting place and not added to the current one.
    f.n.display.setRaised(2, false);
    f.n.display.clearPicture(2);
    f.n.refresh();
    QCOMPARE(cell->pos(), restingPlace);
    QVERIFY(!cell->hasPicture());
    QCOMPARE(cell->accessibleName(), QString());
}

void TestForm1::borderMarkAllRound_data()
{
    QTest::addColumn<int>("cell");
    // Cell 5 spans x 320 to 376 and cell 6 starts at 376, so its right side can be covered by the
    // neighbour. Cell 11 has the same contact on its left side only, and cell 0 on its right.
    QTest::newRow("cell 0, as the start-up leaves it") << 0;
    QTest::newRow("cell 5, below its right neighbour") << 5;
    QTest::newRow("cell 11") << 11;
}

void TestForm1::borderMarkAllRound()
{
    QFETCH(int, cell);
    Form1Rig f(Form1Rig::Install::Small, Form1Rig::Start::NotStarted);
    f.n.Form_Load();
    // Form_Load has marked cell 0; without this, two cells would be marked in the later rows.
    f.n.display.clearBorders();
    f.n.display.setBorder(cell, true);
    f.n.refresh();

    // the cells overlap by a pixel: the marked one must show its border on all four sides
    const QImage client = f.form1.centralWidget()->grab().toImage();
    // The cell's geometry is relative to the central widget, the one grabbed, so its points can be
    // used on the image as they are.
    const QRect box = f.form1.Tavrel[cell]->geometry();
    const int middleX = box.center().x();
    const int middleY = box.center().y();
    // right() and bottom() are the last pixels inside the cell, exactly where the border lies. The
    // middle of each side is taken because a corner pixel belongs to two sides and could hide a
    // missing one.
    const QPoint sides[] = {{box.left(), middleY}, {box.right(), middleY}, {middleX, box.top()}, {middleX, box.bottom()}};
    for (const QPoint &side : sides)
        QCOMPARE(client.pixelColor(side), QColor(Qt::black));
}

void TestForm1::menuShortcutFromTheLetterBox()
{
    app::Form1 form1;
    form1.show();
    form1.activateWindow();
    // Shortcuts of a window fire only while it is active, so being shown is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    form1.Text1->setFocus();
    QSignalSpy undo(form1.action("undo"), &QAction::triggered);
    // A line edit with the focus normally claims Ctrl+Z for its own undo. The key has to reach the
    // menu item instead, and exactly once.
    QTest::keyClick(form1.Text1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undo.count(), 1);
}

void TestForm1::groupControlsLook()
{
    app::Form1 form1;
    form1.show();
    // the letter is heavy even where Arial Black is missing
    QCOMPARE(form1.Text1->font().weight(), QFont::Black);
    // font() gives the weight asked for, QFontInfo that of the font really found, so both are
    // needed to see a substitute that is too light.
    QCOMPARE(QFontInfo(form1.Text1->font()).weight(), int(QFont::Black));

    // the thumb is a small square that travels the track group by group
    QScrollBar *bar = form1.HScroll1;
    // Moves the bar to a value and asks the style where it draws the thumb. The option is filled
    // by hand because QScrollBar's own initStyleOption() is protected.
    const auto thumb = [bar](int value) {
        bar->setValue(value);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    };
    const QRect first = thumb(1);
    QCOMPARE(first.height(), bar->height());
    // With the bar 17 pixels high, the thumb may be 8 to 17 wide.
    QVERIFY(first.width() <= bar->height());
    QVERIFY(first.width() >= bar->height() / 2);
    // Thirteen steps, each moving the thumb by at least one pixel without changing its size. The
    // position for this value is stored before thumb(value - 1) sets the bar back.
    for (int value = 2; value <= 14; ++value) {
        const QRect at = thumb(value);
        QCOMPARE(at.size(), first.size());
        QVERIFY2(at.left() > thumb(value - 1).left(), qPrintable(QString::number(value)));
    }
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
