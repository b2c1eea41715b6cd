/*
 * Drives the real dialogs of ui::QtDialogs and answers them as a user would. The dialog calls
 * block, so each test first queues a zero-delay timer; it fires inside the dialog's own event
 * loop, finds the dialog as the active modal widget, copies what matters into locals of the test
 * and closes it. Once the call has returned, those locals are compared with the row of the
 * matching data function.
 */
#include "ui/qtdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::Answer;
using platform::Buttons;

Q_DECLARE_METATYPE(platform::Buttons)
Q_DECLARE_METATYPE(platform::Answer)

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test ties a test to its rows by name, the test's name plus "_data", so the two slots must
    // be renamed together.
    void message_data();
    void message();
    void fileDialog_data();
    void fileDialog();
    void overTheActiveWindow_data();
    void overTheActiveWindow();
};

void TestQtDialogs::message_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Answer>("answer");

    // defaultButton counts from 1 in the order of the name: with YesNo, 2 is No and 1 is Yes, and
    // Enter presses whichever is the default.
    QTest::newRow("Yes/No, No the default, Enter")
        << "Sei sicuro ?" << Buttons::YesNo << 2 << int(Qt::Key_Return) << "Sei sicuro ?" << Answer::No;
    QTest::newRow("Yes/No, Yes the default, Enter")
        << "Sei sicuro ?" << Buttons::YesNo << 1 << int(Qt::Key_Return) << "Sei sicuro ?" << Answer::Yes;
    QTest::newRow("OK/Cancel, Escape")
        << "Traduzione" << Buttons::OkCancel << 1 << int(Qt::Key_Escape) << "Traduzione" << Answer::Cancel;
    // A box with a single button takes that button for Escape too, so the answer is Ok although no
    // Cancel is on offer.
    QTest::newRow("OK alone, Escape")
        << "Fine Ricerca" << Buttons::Ok << 1 << int(Qt::Key_Escape) << "Fine Ricerca" << Answer::Ok;
    // Each CR turns into one LF, so two of them leave an empty line between; the blanks after the
    // A must survive.
    QTest::newRow("CR CR as two line breaks")
        << "A     \r\rB" << Buttons::Ok << 1 << int(Qt::Key_Return) << "A     \n\nB" << Answer::Ok;
    // a dictionary text that looks like markup is shown as it stands, its line breaks kept
    QTest::newRow("text that looks like markup")
        << "1) -  la <s> finale\r2) -  <i>r" << Buttons::OkCancel << 1 << int(Qt::Key_Return)
        << "1) -  la <s> finale\n2) -  <i>r" << Answer::Ok;
}

void TestQtDialogs::message()
{
    QFETCH(QString, text);
    QFETCH(Buttons, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(Answer, answer);

    QString labelText;
    Qt::TextFormat format = Qt::AutoText;
    // Queued before the blocking call below, since nothing after that call runs until the box is
    // closed. The captures by reference hold because the test is still inside message() when the
    // lambda runs.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Qt gives the text label of a QMessageBox this object name, which tells it apart from the
        // icon's label.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        labelText = label->text();
        format = label->textFormat();
        QTest::keyClick(box, Qt::Key(key));
    });
    ui::QtDialogs dialogs;
    const Answer got = dialogs.message(text, buttons, platform::Icon::Question, defaultButton, QStringLiteral("Titolo"), false);

    QCOMPARE(labelText, shown);
    // AutoText passes only when Qt would not take the text for markup; otherwise a "<s>" in it
    // would vanish from the display as a tag.
    QVERIFY(format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(labelText)));
    QCOMPARE(got, answer);
}

void TestQtDialogs::fileDialog_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<bool>("askOverwrite");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("selected");

    // the pair the closing "||" leaves is no filter
    QTest::newRow("open, two filters")
        << false << "prf|*.*|Tutti i file|*.*||" << 1 << true << QStringList{"prf (*)", "Tutti i file (*)"} << "prf (*)";
    // filterIndex counts from 1 too: 2 picks the second pair of "Testo|*.txt|Tutti i file|*.*",
    // and its pattern *.* is offered as (*).
    QTest::newRow("open, the second filter")
        << false << "Testo|*.txt|Tutti i file|*.*" << 2 << true << QStringList{"Testo (*.txt)", "Tutti i file (*)"}
        << "Tutti i file (*)";
    QTest::newRow("save, no question") << true << "prf|*.*|" << 1 << false << QStringList{"prf (*)"} << "prf (*)";
    QTest::newRow("save, asking") << true << "File PDF|*.pdf" << 1 << true << QStringList{"File PDF (*.pdf)"}
                                  << "File PDF (*.pdf)";
}

void TestQtDialogs::fileDialog()
{
    QFETCH(bool, save);
    QFETCH(QString, filter);
    QFETCH(int, filterIndex);
    QFETCH(bool, askOverwrite);
    QFETCH(QStringList, filters);
    QFETCH(QString, selected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile existing(dir.filePath(QStringLiteral("pre1.prf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    // a name not taken, so that no question comes up over the dialog
    const QString picked = save ? dir.filePath(QStringLiteral("nuovo.prf")) : existing.fileName();
    QString title, folder, shownSelected;
    QStringList shownFilters;
    bool confirms = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        shownFilters = dialog->nameFilters();
        shownSelected = dialog->selectedNameFilter();
        // The option is worded in the negative, so asking before an overwrite means that it is not
        // set.
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(picked);
        // accept() is protected in QFileDialog but public in QDialog; through the base pointer the
        // call compiles, and being virtual it still runs the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
    ui::QtDialogs dialogs;
    const auto chosen = save ? dialogs.saveFile(QStringLiteral("Salva"), dir.path(), filter, filterIndex, askOverwrite)
                             : dialogs.openFile(QStringLiteral("Apri"), dir.path(), filter, filterIndex);

    QCOMPARE(title, save ? QStringLiteral("Salva") : QStringLiteral("Apri"));
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(shownFilters, filters);
    QCOMPARE(shownSelected, selected);
    if (save)
        QCOMPARE(confirms, askOverwrite);
    QCOMPARE(chosen, std::optional(picked));
}

void TestQtDialogs::overTheActiveWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("otherActive");
    QTest::addColumn<bool>("otherHidden"); // closed by the handler that asks

    for (const char *kind : {"message", "input", "colour", "open"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 over the window in use").arg(kind))) << kind << true << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 with no window active").arg(kind))) << kind << false << false;
    }
    QTest::newRow("message after the window in use was hidden") << "message" << true << true;
}

// A box asked from a window of its own (the colour window, the folder
// chooser) comes over that window and gives it back the focus, so that
// window does not end up behind the main one.
void TestQtDialogs::overTheActiveWindow()
{
    QFETCH(QString, kind);
    QFETCH(bool, otherActive);
    QFETCH(bool, otherHidden);

    QWidget main;
    QWidget other;
    if (otherActive) {
        other.show();
        other.activateWindow();
        // Activation comes from the window system later than the call, so asking before it has
        // arrived would test the wrong case.
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    if (otherHidden)
        other.hide();
    QWidget *owner = nullptr;
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        owner = box->parentWidget();
        static_cast<QDialog *>(box)->reject();
    });
    ui::QtDialogs dialogs;
    dialogs.setParent(&main);
    if (kind == QLatin1String("message"))
        dialogs.message(QStringLiteral("Testo"), Buttons::OkCancel, platform::Icon::None, 1, QStringLiteral("Titolo"), false);
    else if (kind == QLatin1String("input"))
        dialogs.input(QStringLiteral("Nome"), QStringLiteral("Titolo"), QString());
    else if (kind == QLatin1String("colour"))
        dialogs.chooseColour(0);
    else
        dialogs.openFile(QStringLiteral("Apri"), QDir::tempPath(), QStringLiteral("Tutti|*.*"), 1);
    // Only a window both active and still visible owns the box: the last row has otherActive and
    // otherHidden true and so expects main.
    QCOMPARE(owner, otherActive && !otherHidden ? &other : &main);
}

// The class with Q_OBJECT stands in a .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
