/*
 * Drives the dictionary's windows with real clicks, keystrokes and accessibility calls, and checks
 * both the widgets and the objects behind them. A test opens a window by calling the command on
 * the word list, the search or the insertion, then fetches the window from DictionaryWindows,
 * which WindowsRig has joined to all three. Windows that a test closes are held in a QPointer, and
 * deleteClosed has to run between the close and the check that the pointer is null. Widgets are
 * found by object name, so renaming one in a window breaks these tests.
 */
#include "dictionary/windows/dictionarywindows.h"
#include "dictionary/windows/form4.h"
#include "dictionary/windows/inserimento.h"
#include "dictionary/entryinsertion.h"
#include "dictionary/windows/italiano.h"
#include "dictionary/italiansearch.h"
#include "dictionary/translatedwords.h"
#include "wordsrig.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

struct WindowsRig : WordsRig
{
    // The last argument runs the handler it is given within the same call, so no handler passed to
    // it waits for a later turn of the event loop.
    WindowsRig()
        : words(dialogs)
        , search(m, display, store, dialogs)
        , insertion(m, store, dialogs)
        , windows(words, search, insertion, [](const std::function<void()> &handler) { handler(); })
    {
    }
    dictionary::TranslatedWords words;
    dictionary::ItalianSearch search;
    dictionary::EntryInsertion insertion;
    // Members are built in the order of declaration and destroyed in reverse, so this one must
    // stay last: it is built from three finished objects and goes before them.
    dictionary::DictionaryWindows windows;
};

// Looks through all descendants, not just direct children. A missing widget ends the whole program
// with qFatal, because QVERIFY returns without a value and cannot stand in a function that has to
// return a pointer. The widget still belongs to its window and dies with it.
template <typename T>
T *child(QWidget *window, const char *name)
{
    T *widget = window->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

// deleteLater only posts an event, and processEvents does not deliver that kind. Sending it by
// type, for any receiver, destroys the closed windows here and now.
void deleteClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void form4();
    void italiano();
    void inserimento();
    void textSetByAccessibility();
    void shownAgainComesToFront_data();
    void shownAgainComesToFront();
};

void TestWindows::form4()
{
    WindowsRig rig;
    rig.words.add(QStringLiteral("SOLE"));
    // the split loads the list but shows no window
    QVERIFY(!rig.windows.form4());
    rig.words.tradotte_Click();
    // The QPointer turns null when the window is destroyed, which is how the end of this test
    // tells hiding from closing.
    QPointer<dictionary::Form4> form = rig.windows.form4();
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->objectName(), QStringLiteral("Form4"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Parole tradotte:"));
    auto *list = child<QListWidget>(form, "List1");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("SOLE"));

    // the frame's caption stands on its top line, the buttons below it
    auto *frame = child<QGroupBox>(form, "Frame1");
    QCOMPARE(frame->title(), QStringLiteral("comandi"));
    // QGroupBox's own initStyleOption is protected, so the option is filled by hand with what the
    // style needs to place the caption and the frame.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const auto part = [&](QStyle::SubControl sc) {
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, sc, frame);
    };
    const QRect label = part(QStyle::SC_GroupBoxLabel);
    const QRect line = part(QStyle::SC_GroupBoxFrame);
    // The frame's top line has to run through the height of the caption: with a caption from 0 to
    // 14, a line at 7 passes and a line at 0 or 14 does not.
    QVERIFY(label.top() < line.top());
    QVERIFY(line.top() < label.bottom());
    QVERIFY(child<QPushButton>(form, "Command1")->geometry().top() > label.bottom());
    // The rectangles only say where the style would draw. Two pixels on the line's row, 8 to the
    // right of the caption and 3 to the left, must differ from the background to show that the
    // line is really drawn on both sides.
    const QImage drawn = frame->grab().toImage();
    const QColor background = frame->palette().color(QPalette::Window);
    QVERIFY(drawn.pixelColor(label.right() + 8, line.top()) != background);
    QVERIFY(drawn.pixelColor(label.left() - 3, line.top()) != background);

    // OK hides; a word added meanwhile is there at the next showing
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    // The pointer is still set, so OK has hidden the window and not destroyed it; the list pointer
    // taken above stays usable for the next count.
    QVERIFY(form && !form->isVisible());
    rig.words.add(QStringLiteral("LUNA"));
    rig.words.tradotte_Click();
    QVERIFY(form->isVisible());
    QCOMPARE(list->count(), 2);

    QTest::mouseClick(child<QPushButton>(form, "Command2"), Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QVERIFY(form->isVisible());
    QCOMPARE(child<QPushButton>(form, "Command2")->text(), QStringLiteral("Cancella tutto"));

    // closing the window destroys it with its list
    rig.words.add(QStringLiteral("ACQUA"));
    // One word is in the list again, so the empty list found below comes from the closing and not
    // from the earlier Cancella tutto.
    form->close();
    deleteClosed();
    QVERIFY(!form);
    QVERIFY(!rig.words.loaded());
    QVERIFY(rig.words.List1().isEmpty());
}

void TestWindows::italiano()
{
    WindowsRig rig;
    rig.writeDizio(entries({"a01|sole|ra|n", "a02|Acqua|mu|"}));
    rig.search.start();
    QPointer<dictionary::Italiano> window = rig.windows.italiano();
    QVERIFY(window && window->isVisible());
    // The list has to be on screen and laid out before visualRect can give a point to click.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->objectName(), QStringLiteral("italiano"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Ricerca italiano geroglifico"));
    QCOMPARE(child<QLabel>(window, "Label1")->text(), QStringLiteral("Seleziona o scrivi la parola da ricercare"));
    auto *combo = child<QWidget>(window, "combo1");
    auto *list = combo->findChild<QListView *>();
    auto *edit = combo->findChild<QLineEdit *>();
    QCOMPARE(list->model()->rowCount(), 2);
    // The file has sole first and Acqua second, so this also shows that the list does not follow
    // the order of the file.
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Acqua"));

    // a click picks a word; a double-click searches for it at once
    const QPoint at = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(edit->text(), QStringLiteral("sole"));
    QCOMPARE(rig.dialogs.shown(), QString());
    // The search opens two boxes inside the double-click, so both answers must be waiting before
    // it.
    rig.dialogs.answerOk(2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(edit->text(), QStringLiteral("sole"));
    QCOMPARE(rig.dialogs.texts().first(), QStringLiteral("1) -  sole\n\n2) -  ra\n\nNote: n"));
    QCOMPARE(rig.cellCodes(), twelve({"a01"}));

    // a typed word, then CERCA
    QTest::keyClicks(edit, QStringLiteral("x"));
    // The key adds to the word left by the double-click. No entry means "solex", and CERCA then
    // opens no box.
    QCOMPARE(rig.search.text(), QStringLiteral("solex"));
    rig.dialogs.clear();
    QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
    QCOMPARE(rig.dialogs.shown(), QString());

    // the arrows of the edit field pick from the list; the list is no tab stop of its own
    window->activateWindow();
    // Key focus needs an active window. Up lands on Acqua in row 0 and Down goes on to sole in row
    // 1; each step must change the search's text along with the field.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("Acqua"));
    QCOMPARE(rig.search.text(), QStringLiteral("Acqua"));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("sole"));
    QCOMPARE(rig.search.text(), QStringLiteral("sole"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!list->hasFocus());

    QTest::mouseClick(child<QPushButton>(window, "Command2"), Qt::LeftButton);
    deleteClosed();
    QVERIFY(!window);
    QVERIFY(!rig.search.open());
}

void TestWindows::inserimento()
{
    WindowsRig rig;
    rig.m.lineadisplay = QStringLiteral("a01a02");
    rig.insertion.Command8_Click();
    QPointer<dictionary::Inserimento> window = rig.windows.inserimento();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Inserimento nel dizionario."));
    auto *text1 = child<QLineEdit>(window, "Text1");
    // The meaning starts empty, while the other two fields start as "?" and go into the file like
    // that if nobody changes them.
    QCOMPARE(text1->text(), QString());
    QCOMPARE(child<QLineEdit>(window, "Text2")->text(), QStringLiteral("?"));
    QCOMPARE(child<QLineEdit>(window, "Text3")->text(), QStringLiteral("?"));

    // a refusal keeps the window and what was typed
    rig.dialogs.answerOk();
    // Text1 is still empty here, and that is what gets refused.
    QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
    QCOMPARE(rig.dialogs.shown(), QStringLiteral("ERRORE"));
    QVERIFY(window && window->isVisible());

    QTest::keyClicks(text1, QStringLiteral("casa"));
    QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
    deleteClosed();
    QVERIFY(!window);
    // No dictionary was written beforehand, so the new entry is the whole file: the codes of the
    // line, the meaning and the two untouched "?", each quoted and ended by CR LF.
    QCOMPARE(rig.dizio(), QByteArray("\"a01a02\"\r\n\"casa\"\r\n\"?\"\r\n\"?\"\r\n"));

    // closed from its frame: the next opening starts afresh
    rig.insertion.Command8_Click();
    // The first window is gone, so the same QPointer now follows the second one.
    window = rig.windows.inserimento();
    QTest::keyClicks(child<QLineEdit>(window, "Text1"), QStringLiteral("tetto"));
    window->close();
    deleteClosed();
    QVERIFY(!window);
    QVERIFY(!rig.insertion.open());
    rig.insertion.Command8_Click();
    QCOMPARE(child<QLineEdit>(rig.windows.inserimento(), "Text1")->text(), QString());
}

// What a screen reader or a dictation tool puts into a field counts as typed.
void TestWindows::textSetByAccessibility()
{
    WindowsRig rig;
    rig.writeDizio(entries({"a01|sole|ra|n"}));
    rig.m.lineadisplay = QStringLiteral("a02");
    rig.insertion.Command8_Click();
    auto *text1 = child<QLineEdit>(rig.windows.inserimento(), "Text1");
    // For a line edit this ends in QLineEdit::setText, which emits textChanged but not textEdited.
    // Code listening to textEdited alone would miss the new text.
    QAccessible::queryAccessibleInterface(text1)->setText(QAccessible::Value, QStringLiteral("luna"));
    QCOMPARE(text1->text(), QStringLiteral("luna"));
    QTest::mouseClick(child<QPushButton>(rig.windows.inserimento(), "Command1"), Qt::LeftButton);
    // No box means no refusal, so the insertion did see "luna". The file is compared by its end
    // because the entry written at the start stays in front.
    QCOMPARE(rig.dialogs.texts(), QStringList());
    QVERIFY(rig.dizio().endsWith("\"a02\"\r\n\"luna\"\r\n\"?\"\r\n\"?\"\r\n"));

    rig.search.start();
    auto *edit = child<QWidget>(rig.windows.italiano(), "combo1")->findChild<QLineEdit *>();
    QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, QStringLiteral("sole"));
    rig.dialogs.answerOk(2);
    QTest::mouseClick(child<QPushButton>(rig.windows.italiano(), "Command1"), Qt::LeftButton);
    QCOMPARE(rig.dialogs.titles(), (QStringList{"Traduzione", "Ricerca italiano-geroglifico"}));
    QCOMPARE(rig.dialogs.texts().first(), QStringLiteral("1) -  sole\n\n2) -  ra\n\nNote: n"));
}

void TestWindows::shownAgainComesToFront_data()
{
    // The number is an index into the show array of the test, so the two orders must stay the
    // same.
    QTest::addColumn<int>("which"); // 0 Inserimento, 1 italiano, 2 Form4
    QTest::newRow("Inserimento: inserisci nel dizionario again") << 0;
    QTest::newRow("italiano: Ricerca again with an empty line") << 1;
    QTest::newRow("Form4: Parole tradotte again") << 2;
}

void TestWindows::shownAgainComesToFront()
{
    QFETCH(int, which);
    WindowsRig rig;
    rig.writeDizio(entries({"a01|sole"}));
    rig.m.lineadisplay = QStringLiteral("a01");
    // With no word listed, tradotte_Click would open a message box and no window.
    rig.words.add(QStringLiteral("SOLE"));
    // Each function gives the command and then returns the window, so calling the same one twice
    // tells by the pointer whether a second window was made.
    const std::function<QWidget *()> show[] = {
        [&]() -> QWidget * { rig.insertion.Command8_Click(); return rig.windows.inserimento(); },
        [&]() -> QWidget * { rig.search.start(); return rig.windows.italiano(); },
        [&]() -> QWidget * { rig.words.tradotte_Click(); return rig.windows.form4(); },
    };
    QWidget *window = show[which]();
    // Activation is granted by the window system some time after the request, so it has to be
    // waited for each time.
    QVERIFY(QTest::qWaitForWindowActive(window));

    // the main window comes over it; the same command brings it back to the front
    QWidget main;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(show[which](), window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    if (which == 2) {
        // a word the split adds does not bring the list over the main window
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        rig.words.add(QStringLiteral("LUNA"));
        // Lets a pending activation take effect first; without this the check could pass too
        // early.
        QCoreApplication::processEvents();
        QVERIFY(main.isActiveWindow());
    }
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
