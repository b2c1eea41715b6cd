// Form5's rules: what each button reaches on the main window, in what order,
// and what it writes.
#include "accessories/coloursettings.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include "shared/settings.h"

#include <QDir>
#include <QTest>
#include <map>

using accessories::ColourTarget;
Q_DECLARE_METATYPE(ColourTarget)

namespace {

// The main window as the colour window sees it: what it was painted, in order.
struct MainWindow : accessories::MainColours
{
    // One call of paint(). The defaulted comparison covers target and colour, so comparing two
    // lists checks the order of the calls too.
    struct Paint
    {
        ColourTarget target;
        quint32 colour;
        bool operator==(const Paint &) const = default;
    };
    // The colours in force before anything is read. The display pair starts at 100 and the window
    // pair at 200, values found in neither file, so a test can tell a fallback from a colour that
    // was read and see which pair it came from.
    std::map<ColourTarget, quint32> shown = {{ColourTarget::Shape1, 100},
                                             {ColourTarget::Tavrel, 100},
                                             {ColourTarget::Form1, 200},
                                             {ColourTarget::Frame1, 200}};
    // A log that keeps each call, while shown holds just the last colour of a target.
    QList<Paint> painted;

    void paint(ColourTarget target, quint32 colour) override
    {
        painted.append({target, colour});
        shown[target] = colour;
    }
    // at() throws for a target without an entry, so a new target needs a starting colour in the
    // map above.
    quint32 inForce(ColourTarget target) const override { return shown.at(target); }
};

using Paints = QList<MainWindow::Paint>;

const QString coloreD = QStringLiteral("settaggi/coloreD.prf");
const QString coloreF = QStringLiteral("settaggi/coloreF.prf");

// An install whose colour files hold 1234 (display) and 5678 (window).
struct Rig
{
    // The colour window is constructed by now but not opened, so the files written here are in
    // place before colore_Click reads them.
    Rig()
    {
        install.write(coloreD, " 1234 \r\n");
        install.write(coloreF, " 5678 \r\n");
        colours.setChanged([this] { ++changes; });
    }
    // The order of these members matters: colours keeps company with main and dialogs, which it is
    // given at construction, so both are declared before it and destroyed after it. The callback
    // set above writes to changes, which is reached through this and so ties the rig to its
    // address.
    TestInstall install;
    ScriptedDialogs dialogs;
    MainWindow main;
    accessories::ColourSettings colours{main, dialogs};
    int changes = 0;
};

} // namespace

class TestColours : public QObject
{
    Q_OBJECT

private slots:
    void opening();
    void unreadableFileAtOpening_data();
    void unreadableFileAtOpening();
    void buttons_data();
    void buttons();
    void reopeningShowsLastSaved();
    void failedWriteKeepsColour();
};

// With both files readable, each button takes its number from its own file: 1234 from coloreD for
// Command1, 5678 from coloreF for Command2. The spaces around the numbers in the files do not
// count.
void TestColours::opening()
{
    Rig rig;
    rig.colours.colore_Click();
    QVERIFY(rig.colours.loaded());
    QCOMPARE(rig.colours.Command1(), 1234u);
    QCOMPARE(rig.colours.Command2(), 5678u);
    // only Frame1 takes the stored window colour; the window's back colour stays
    QCOMPARE(rig.main.painted, (Paints{{ColourTarget::Frame1, 5678}}));
    QVERIFY(rig.changes > 0);
    rig.colours.unload();
    QVERIFY(!rig.colours.loaded());
}

// Each row spoils one file and leaves the other, so one button falls back to the main window's
// colour, 100 or 200, while the other still shows what its file holds.
void TestColours::unreadableFileAtOpening_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
    QTest::addColumn<quint32>("command1");
    QTest::addColumn<quint32>("command2");

    QTest::newRow("coloreD missing") << coloreD << QByteArray() << 100u << 5678u;
    QTest::newRow("coloreD not a number") << coloreD << QByteArray("verde\r\n") << 100u << 5678u;
    QTest::newRow("coloreF missing") << coloreF << QByteArray() << 1234u << 200u;
    QTest::newRow("coloreF empty line") << coloreF << QByteArray("\r\n") << 1234u << 200u;
    // 16777216 is 0x1000000, one more than the largest 24-bit colour, 0xFFFFFF. It parses as a
    // number and is still refused.
    QTest::newRow("coloreF beyond 24 bits") << coloreF << QByteArray(" 16777216 \r\n") << 1234u << 200u;
}

// A colour file that cannot be read: the buttons show the colours in force
// and nothing is written.
void TestColours::unreadableFileAtOpening()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, command1);
    QFETCH(quint32, command2);

    Rig rig;
    // Empty bytes stand for removal, so the row for an empty line has to hold a line end.
    if (bytes.isEmpty())
        QVERIFY(QFile::remove(rig.install.host(file)));
    else
        rig.install.write(file, bytes);
    rig.colours.colore_Click();
    QCOMPARE(rig.colours.Command1(), command1);
    QCOMPARE(rig.colours.Command2(), command2);
    // Frame1 is painted with whatever Command2 shows, so a fallback of 200 is painted just as a
    // stored 5678 would be.
    QCOMPARE(rig.main.painted, (Paints{{ColourTarget::Frame1, command2}}));
    // Opening must not repair the file: a missing one stays missing and a bad one keeps its bytes.
    QCOMPARE(rig.install.exists(file), !bytes.isEmpty());
    if (!bytes.isEmpty())
        QCOMPARE(rig.install.read(file), bytes);
    QVERIFY(rig.dialogs.boxes().isEmpty());
}

// Buttons 1 and 2 ask for a colour, 3 and 4 set the original one. In each pair the first button
// serves the display (Shape1, then Tavrel, file coloreD) and the second the window (Form1, then
// Frame1, file coloreF). Each row also states the file and button that must not change.
void TestColours::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<std::optional<quint32>>("chosen"); // the colour dialog's answer
    QTest::addColumn<quint32>("dialogStart");          // the colour the dialog opens on
    QTest::addColumn<Paints>("painted");
    QTest::addColumn<QByteArray>("coloreDBytes");
    QTest::addColumn<QByteArray>("coloreFBytes");
    QTest::addColumn<quint32>("command1");
    QTest::addColumn<quint32>("command2");

    const QByteArray oldD(" 1234 \r\n");
    const QByteArray oldF(" 5678 \r\n");
    // In decimal this is 255 * 65536 = 16711680, the text expected in coloreD below.
    const quint32 blue = 0xFF0000;
    QTest::newRow("COLORE DISPLAY") << 1 << std::optional<quint32>(blue) << 1234u
                                    << Paints{{ColourTarget::Shape1, blue}, {ColourTarget::Tavrel, blue}}
                                    << QByteArray(" 16711680 \r\n") << oldF << blue << 5678u;
    // An optional without a value is a cancelled dialog: nothing is painted and both files keep
    // their old bytes.
    QTest::newRow("COLORE DISPLAY cancelled") << 1 << std::optional<quint32>() << 1234u << Paints{} << oldD << oldF
                                              << 1234u << 5678u;
    QTest::newRow("COLORE FINESTRA") << 2 << std::optional<quint32>(255u) << 5678u
                                     << Paints{{ColourTarget::Form1, 255}, {ColourTarget::Frame1, 255}} << oldD
                                     << QByteArray(" 255 \r\n") << 1234u << 255u;
    QTest::newRow("COLORE FINESTRA cancelled") << 2 << std::optional<quint32>() << 5678u << Paints{} << oldD << oldF
                                               << 1234u << 5678u;
    // Black is the number 0, and must be taken as a choice, not mistaken for a cancelled dialog.
    QTest::newRow("COLORE FINESTRA black") << 2 << std::optional<quint32>(0u) << 5678u
                                           << Paints{{ColourTarget::Form1, 0}, {ColourTarget::Frame1, 0}} << oldD
                                           << QByteArray(" 0 \r\n") << 1234u << 0u;
    // The two ORIGINALE rows open no dialog, so their answer and dialogStart are fillers that
    // buttons() does not use.
    QTest::newRow("ORIGINALE display") << 3 << std::optional<quint32>() << 0u
                                       << Paints{{ColourTarget::Shape1, 8421376}, {ColourTarget::Tavrel, 8421376}}
                                       << QByteArray("\x20\x38\x34\x32\x31\x33\x37\x36\x20\x0D\x0A") << oldF
                                       << 8421376u << 5678u;
    QTest::newRow("ORIGINALE window") << 4 << std::optional<quint32>() << 0u
                                      << Paints{{ColourTarget::Form1, 12632256}, {ColourTarget::Frame1, 12632256}}
                                      << oldD << QByteArray(" 12632256 \r\n") << 1234u << 12632256u;
}

void TestColours::buttons()
{
    QFETCH(int, button);
    QFETCH(std::optional<quint32>, chosen);
    QFETCH(quint32, dialogStart);
    QFETCH(Paints, painted);
    QFETCH(QByteArray, coloreDBytes);
    QFETCH(QByteArray, coloreFBytes);
    QFETCH(quint32, command1);
    QFETCH(quint32, command2);

    Rig rig;
    rig.colours.colore_Click();
    // Opening has already painted Frame1; dropping that leaves just what the button paints.
    rig.main.painted.clear();
    const bool dialog = button <= 2;
    // The answer is queued before the click, since the click itself runs the dialog. The ORIGINALE
    // buttons get none, as no dialog may appear.
    if (dialog)
        rig.dialogs.answerColour(chosen);
    switch (button) {
    case 1: rig.colours.Command1_Click(); break;
    case 2: rig.colours.Command2_Click(); break;
    case 3: rig.colours.Command3_Click(); break;
    case 4: rig.colours.Command4_Click(); break;
    }
    QCOMPARE(rig.dialogs.boxes().size(), dialog ? 1 : 0);
    if (dialog) {
        QCOMPARE(rig.dialogs.boxes().first().kind, ScriptedDialogs::Kind::Colour);
        // The scripted dialog notes the colour it opened on as decimal text, hence the conversion.
        QCOMPARE(rig.dialogs.boxes().first().defaultText, QString::number(dialogStart));
    }
    QCOMPARE(rig.main.painted, painted);
    QCOMPARE(rig.install.read(coloreD), coloreDBytes);
    QCOMPARE(rig.install.read(coloreF), coloreFBytes);
    QCOMPARE(rig.colours.Command1(), command1);
    QCOMPARE(rig.colours.Command2(), command2);
}

// Changes both colours, one by dialog and one by ORIGINALE, then closes and opens again. The
// values shown afterwards differ from the rig's 1234 and 5678, so they can come only from what the
// buttons saved.
void TestColours::reopeningShowsLastSaved()
{
    Rig rig;
    rig.colours.colore_Click();
    rig.dialogs.answerColour(0x00FF00);
    rig.colours.Command1_Click();
    rig.colours.Command4_Click();
    rig.colours.unload();
    // what the window showed last is gone with it: the files speak
    rig.colours.colore_Click();
    QCOMPARE(rig.colours.Command1(), 0x00FF00u);
    QCOMPARE(rig.colours.Command2(), shared::originalWindowColour);
    QCOMPARE(rig.colours.timesShown(), 2);
}

// No settings folder: nothing can be written; the colour stays on the
// windows for this run and a box says it will not come back.
void TestColours::failedWriteKeepsColour()
{
    Rig rig;
    rig.colours.colore_Click();
    // The folder goes after opening, so the files were still read and it is the later write that
    // fails.
    QVERIFY(QDir(rig.install.host(QStringLiteral("settaggi"))).removeRecursively());
    // Answers are queued in the order the boxes come: the colour dialog first, then the message
    // about the failed write.
    rig.dialogs.answerColour(0x123456);
    rig.dialogs.answerOk();
    rig.colours.Command1_Click();
    QCOMPARE(rig.main.shown.at(ColourTarget::Tavrel), 0x123456u);
    QCOMPARE(rig.colours.Command1(), 0x123456u);
    // One box is the colour dialog, the other the message, which is therefore the last.
    QCOMPARE(rig.dialogs.boxes().size(), 2);
    const ScriptedDialogs::Box box = rig.dialogs.boxes().last();
    QVERIFY(box.text.startsWith(QStringLiteral("Impossibile scrivere il file C:\\programmi\\sabrel\\settaggi\\coloreD.prf.")));
    QVERIFY(box.text.contains(QStringLiteral("non sarà ripreso al prossimo avvio")));
    QCOMPARE(box.icon, platform::Icon::Exclamation);
    QVERIFY(!rig.install.exists(coloreD));

    // Command4 opens no colour dialog, so one OK is enough. Its own write fails too: Form1 still
    // takes the original colour, and the message names the other file.
    rig.dialogs.answerOk();
    rig.colours.Command4_Click();
    QCOMPARE(rig.main.shown.at(ColourTarget::Form1), shared::originalWindowColour);
    QVERIFY(rig.dialogs.texts().last().contains(QStringLiteral("coloreF.prf")));
}

QTEST_GUILESS_MAIN(TestColours)
#include "tst_colours.moc"
