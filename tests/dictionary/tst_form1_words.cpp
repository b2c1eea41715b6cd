/*
 * Tests inserting, counting and splitting words through Form1's keys, buttons and menu, and
 * compares the boxes, the cells and the bytes of dizio.txt. init() starts a program in a Form1Rig
 * for the test and cleanup() drops it; the tests reach its parts through plain pointers. The
 * insertion past a file-size limit runs in a forked child, so that neither the limit nor a killing
 * signal touches the test process. The child answers by its exit code, after which the parent
 * checks the file.
 */
#include "form1rig.h"
#include "ui/picturebox.h"
#include "dictionary/windows/form4.h"
#include "dictionary/windows/inserimento.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The dictionary's controls on Form1, on a copy of the demo install.
class TestForm1Words : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void insertAndCount();
    void insertPastFileSizeLimit();
    void emptyLine();
    void splitShowsEachWordOnForm1();

private:
    QStringList cellNames() { return rig->cellNames(); }
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Owner of what the three pointers below refer to; they dangle once cleanup() has reset it.
    std::unique_ptr<Form1Rig> rig;
    TestInstall *install = nullptr;
    ScriptedDialogs *dialogs = nullptr;
    app::Nemtaro *n = nullptr;
};

void TestForm1Words::init()
{
    rig = std::make_unique<Form1Rig>();
    QVERIFY(rig->started());
    install = &rig->install;
    dialogs = &rig->dialogs;
    n = &rig->n;
}

void TestForm1Words::cleanup()
{
    rig.reset();
}

void TestForm1Words::insertAndCount()
{
    // Taken before the insertion, because the count at the end is checked against this number plus
    // one.
    const qsizetype before = n->dictionaryStore.read()->size();
    QVERIFY(before > 0);
    // The first three keys add a01, a02 and a03 to the line, which becomes the codes of the new
    // entry.
    for (int k = 0; k < 3; ++k)
        click(n->form1().tasto[k]);
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("a01a02a03"));

    click(n->form1().Command8);
    dictionary::Inserimento *window = n->dictionaryWindows.inserimento();
    QVERIFY(window && window->isVisible());
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("tre segni"));
    click(window->findChild<QPushButton *>(QStringLiteral("Command1")));
    QVERIFY(!n->dictionaryActions.insertion.open());
    // Only the meaning was typed, so the two optional boxes write the question marks they opened
    // with.
    QVERIFY(install->read(QStringLiteral("dizio.txt")).endsWith("\"a01a02a03\"\r\n\"tre segni\"\r\n\"?\"\r\n\"?\"\r\n"));

    // F11: the last key's code and one entry more
    dialogs->answerOk();
    n->form1().action(QStringLiteral("codice"))->trigger();
    QCOMPARE(dialogs->texts().last(), QStringLiteral("Codice geroglifico: a03\n\nNumero totale di voci immesse:  %1")
                                          .arg(before + 1));
}

// The program in a child process of its own under a file-size limit: two
// keys, "+", a long meaning, "Conferma". 0 when it is still running after
// the append failed and said so, with the window open.
int insertUnderLimit(rlim_t limit)
{
    // as any process starts: a write past the limit would kill it, unless
    // the program itself sees to it
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit fsize;
    getrlimit(RLIMIT_FSIZE, &fsize);
    // Only the soft limit is lowered; the hard one stays as read, and a process may do this
    // without privileges.
    fsize.rlim_cur = limit;
    // The codes 10 to 13 tell the parent which step stopped the child: the limit, the missing
    // window, the wrong boxes or a window that closed.
    if (setrlimit(RLIMIT_FSIZE, &fsize) != 0)
        return 10;

    // The child builds a program of its own instead of using the one inherited by fork(), so that
    // start-up runs with the default signal action in force.
    ScriptedDialogs dialogs;
    app::Nemtaro program(dialogs, [] {});
    program.Form_Load();
    program.form1().show();
    for (int k = 0; k < 2; ++k)
        QTest::mouseClick(program.form1().tasto[k], Qt::LeftButton);
    QTest::mouseClick(program.form1().Command8, Qt::LeftButton);
    dictionary::Inserimento *window = program.dictionaryWindows.inserimento();
    if (!window)
        return 11;
    // The meaning's line alone takes 1304 bytes with its quotes and CR LF, against 500 bytes of
    // room, so the write breaks off inside the entry.
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("Text1")), QString(1300, QLatin1Char('m')));
    dialogs.answerOk();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    // Exactly one box: a second message for the same failure would be an error too.
    if (dialogs.texts().size() != 1
        || !dialogs.texts().first().startsWith(QStringLiteral("Impossibile scrivere il file C:\\programmi\\Sabrel\\dizio.txt"))) {
        qWarning() << dialogs.texts();
        return 12;
    }
    return program.dictionaryActions.insertion.open() ? 0 : 13;
}

void TestForm1Words::insertPastFileSizeLimit()
{
    const QByteArray before = install->read(QStringLiteral("dizio.txt"));
    // room for a part of the new entry only
    const rlim_t limit = rlim_t(before.size() + 500);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0)
        _exit(insertUnderLimit(limit)); // leaves the parent's install and windows alone
    // waitpid() also keeps the parent from reading the file before the child is done with it.
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // Comes before the exit code, which has a meaning only for a child that ended normally.
    QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("killed by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
    // About 500 bytes of the entry could have been written before the limit; equal bytes show that
    // no such part stays behind.
    QCOMPARE(install->read(QStringLiteral("dizio.txt")), before);
}

void TestForm1Words::emptyLine()
{
    // One answer for the box of the "+" button and one for the box of the menu item.
    dialogs->answerOk(2);
    click(n->form1().Command8);
    QCOMPARE(dialogs->texts().last(), QStringLiteral("NON HAI SCRITTO NULLA !"));
    // A null pointer shows that the window was not even made, which is more than not being
    // visible.
    QVERIFY(!n->dictionaryWindows.inserimento());
    n->form1().action(QStringLiteral("tradotte"))->trigger();
    QCOMPARE(dialogs->titles().last(), QStringLiteral("Sistema:"));
}

void TestForm1Words::splitShowsEachWordOnForm1()
{
    // No entry holds the whole line a01a02a03, so it has to be cut into a01 and a02a03.
    install->write(QStringLiteral("dizio.txt"), "\"a01\"\r\n\"uno\"\r\n\"\"\r\n\"\"\r\n\"a02a03\"\r\n\"due\"\r\n\"\"\r\n\"\"\r\n");
    for (int k = 0; k < 3; ++k)
        click(n->form1().tasto[k]);
    dialogs->watch = [this] { return cellNames(); };
    // One box for each of the two words; the cells are sampled at both.
    dialogs->answerOk(2);
    n->run([this] { n->dictionaryActions.wordSplit.traduzione(); });

    QCOMPARE(dialogs->seen.size(), 2);
    QCOMPARE(dialogs->seen[0].mid(0, 2), (QStringList{"a01", ""}));
    // The second word starts at the first cell again and does not follow the first word.
    QCOMPARE(dialogs->seen[1].mid(0, 3), (QStringList{"a02", "a03", ""}));
    QCOMPARE(n->modulo1.lineadisplay, QString());
    QCOMPARE(cellNames(), QStringList(12, QString()));

    dialogs->watch = {};
    n->form1().action(QStringLiteral("tradotte"))->trigger();
    QVERIFY(n->dictionaryWindows.form4()->isVisible());
    // The words come in the order they were met, in capitals although the dictionary has them in
    // small letters.
    QCOMPARE(n->dictionaryActions.translatedWords.List1(), (QStringList{"UNO", "DUE"}));
}

QTEST_MAIN(TestForm1Words)
#include "tst_form1_words.moc"
