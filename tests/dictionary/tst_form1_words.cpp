#include "app/nemtaro.h"
#include "app/picturebox.h"
#include "dictionary/form4.h"
#include "dictionary/inserimento.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Dialogs that note what Form1's cells show at each box.
class WatchingDialogs : public ScriptedDialogs
{
public:
    platform::Answer message(const QString &text, platform::Buttons buttons, platform::Icon icon, int defaultButton,
                             const QString &title, bool systemModal) override
    {
        if (watch)
            seen << watch();
        return ScriptedDialogs::message(text, buttons, icon, defaultButton, title, systemModal);
    }
    std::function<QStringList()> watch;
    QList<QStringList> seen;
};

} // namespace

// The dictionary's controls on Form1, on a copy of the demo install.
class TestForm1Words : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void insertAndCount();
    void emptyLine();
    void splitShowsEachWordOnForm1();

private:
    QStringList cellNames() const;
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    std::unique_ptr<TestInstall> install;
    std::unique_ptr<WatchingDialogs> dialogs;
    std::unique_ptr<app::Nemtaro> n;
};

void TestForm1Words::init()
{
    install = std::make_unique<TestInstall>(true);
    QVERIFY(install->isValid());
    dialogs = std::make_unique<WatchingDialogs>();
    n = std::make_unique<app::Nemtaro>(*dialogs, [] {});
    n->Form_Load();
    QVERIFY(!n->ended());
    n->form1().show();
    QVERIFY(QTest::qWaitForWindowExposed(&n->form1()));
}

void TestForm1Words::cleanup()
{
    n.reset();
    dialogs.reset();
    install.reset();
}

QStringList TestForm1Words::cellNames() const
{
    QStringList out;
    for (app::PictureBox *cell : n->form1().Tavrel)
        out << cell->accessibleName();
    return out;
}

void TestForm1Words::insertAndCount()
{
    const qsizetype before = n->dictionaryStore.read()->size();
    QVERIFY(before > 0);
    for (int k = 0; k < 3; ++k)
        click(n->form1().tasto[k]);
    QCOMPARE(n->modulo1.lineadisplay, QStringLiteral("a01a02a03"));

    click(n->form1().Command8);
    dictionary::Inserimento *window = n->dictionaryActions.windows.inserimento();
    QVERIFY(window && window->isVisible());
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("tre segni"));
    click(window->findChild<QPushButton *>(QStringLiteral("Command1")));
    QVERIFY(!n->dictionaryActions.insertion.open());
    QVERIFY(install->read(QStringLiteral("dizio.txt")).endsWith("\"a01a02a03\"\r\n\"tre segni\"\r\n\"?\"\r\n\"?\"\r\n"));

    // F11: the last key's code and one entry more
    dialogs->answerOk();
    n->form1().action(QStringLiteral("codice"))->trigger();
    QCOMPARE(dialogs->texts().last(), QStringLiteral("Codice geroglifico: a03\n\nNumero totale di voci immesse:  %1")
                                          .arg(before + 1));
}

void TestForm1Words::emptyLine()
{
    dialogs->answerOk(2);
    click(n->form1().Command8);
    QCOMPARE(dialogs->texts().last(), QStringLiteral("NON HAI SCRITTO NULLA !"));
    QVERIFY(!n->dictionaryActions.windows.inserimento());
    n->form1().action(QStringLiteral("tradotte"))->trigger();
    QCOMPARE(dialogs->titles().last(), QStringLiteral("Sistema:"));
}

void TestForm1Words::splitShowsEachWordOnForm1()
{
    install->write(QStringLiteral("dizio.txt"), "\"a01\"\r\n\"uno\"\r\n\"\"\r\n\"\"\r\n\"a02a03\"\r\n\"due\"\r\n\"\"\r\n\"\"\r\n");
    for (int k = 0; k < 3; ++k)
        click(n->form1().tasto[k]);
    dialogs->watch = [this] { return cellNames(); };
    dialogs->answerOk(2);
    n->run([this] { n->dictionaryActions.wordSplit.traduzione(); });

    QCOMPARE(dialogs->seen.size(), 2);
    QCOMPARE(dialogs->seen[0].mid(0, 2), (QStringList{"a01", ""}));
    QCOMPARE(dialogs->seen[1].mid(0, 3), (QStringList{"a02", "a03", ""}));
    QCOMPARE(n->modulo1.lineadisplay, QString());
    QCOMPARE(cellNames(), QStringList(12, QString()));

    dialogs->watch = {};
    n->form1().action(QStringLiteral("tradotte"))->trigger();
    QVERIFY(n->dictionaryActions.windows.form4()->isVisible());
    QCOMPARE(n->dictionaryActions.translatedWords.List1(), (QStringList{"UNO", "DUE"}));
}

QTEST_MAIN(TestForm1Words)
#include "tst_form1_words.moc"
