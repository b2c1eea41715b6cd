// Where the search no longer stops or stays silent: long hits, missing sign
// pictures, a dictionary that cannot be read, odd bytes in the file.
#include "searchrig.h"

#include <QDir>
#include <QTest>
#include <memory>

namespace {

// The dictionary error boxes end with this, after the error number and its description.
const QString errorEnd = QStringLiteral("\nCi sono caratteri in meno o in più nel file !");

// A line for each mode that finds the entries of the codes given.
QString lineFor(int mode, const QString &codes)
{
    // Each sign takes three characters, so this keeps the first and the last around the wildcard:
    // "a01a02a03" gives "a01p47a03".
    if (mode == 6)
        return codes.left(3) + QStringLiteral("p47") + codes.right(3);
    // The first two signs, "a01a02" in the same example, and for mode 5 the last two, "a02a03".
    if (mode == 4)
        return codes.left(6);
    if (mode == 5)
        return codes.right(6);
    // Modes 1, 3 and 0 are given the full codes, which satisfy both equality and containment.
    return codes;
}

// Adds one row per scanning mode; 0 stands for a number without a rule of its own. Mode 2 is left
// out because it does not scan the dictionary. It creates a column, so it has to be called from a
// _data function.
void addModes()
{
    QTest::addColumn<int>("mode");
    for (int mode : {1, 3, 4, 5, 6, 0})
        QTest::addRow("mode %d", mode) << mode;
}

} // namespace

class TestSearchMends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_install = std::make_unique<TestInstall>(true); QVERIFY(m_install->isValid()); }
    void hitOfMoreThan12Signs_data() { addModes(); }
    void hitOfMoreThan12Signs();
    void missingSignPicture_data() { addModes(); }
    void missingSignPicture();
    void endsInsideAnEntry_data();
    void endsInsideAnEntry();
    void cannotBeRead_data();
    void cannotBeRead();
    void oddBytes_data();
    void oddBytes();

private:
    std::unique_ptr<TestInstall> m_install;
};

// A hit of thirteen signs, one more than the display has cells. Matching uses the full codes: mode
// 5 searches for "g12g13" and finds it although g13 is never drawn.
void TestSearchMends::hitOfMoreThan12Signs()
{
    QFETCH(int, mode);
    QStringList codes;
    for (int i = 1; i <= 13; ++i)
        codes << QStringLiteral("g%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString codici = codes.join(QString());
    SearchRig rig(*m_install);
    rig.setDictionary(entry(codici, "frase lunga") + entry("a01", "sole"));
    rig.dialogs.answerOk(2);
    rig.search(uint8_t(mode), lineFor(mode, codici));
    QCOMPARE(rig.cellCodes(), codes.mid(0, 12));
    QCOMPARE(rig.shownMeanings(), QStringList{"FRASE LUNGA"});
    QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("Fine Ricerca"));
}

// The sign without a picture leaves its cell empty and keeps its place, so a02 stands in cell 2
// and does not move up.
void TestSearchMends::missingSignPicture()
{
    QFETCH(int, mode);
    SearchRig rig(*m_install);
    // zz9 has no picture; the second hit shows the search went on
    rig.setDictionary(entry("a01zz9a02", "primo") + entry("a01zz9a02", "secondo"));
    rig.dialogs.answerOk(3);
    rig.search(uint8_t(mode), lineFor(mode, "a01zz9a02"));
    QCOMPARE(rig.shownMeanings(), (QStringList{"PRIMO", "SECONDO"}));
    QCOMPARE(rig.cellCodes().mid(0, 4), (QStringList{"a01", "", "a02", ""}));
    QVERIFY(!rig.display.hasPicture(1));
    QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("Fine Ricerca"));
}

// An entry has four fields. The fields read before the break are stored, and the rest keep the
// values of the entry before, which is what the last two columns expect.
void TestSearchMends::endsInsideAnEntry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<QByteArray>("tail");        // what the file ends with
    QTest::addColumn<QString>("campoitaliano");  // as the failed reading leaves it
    QTest::addColumn<QString>("campotraslitterazione");
    const QByteArray three = "\"b02\"\r\n\"rotto\"\r\n\"rt\"\r\n";
    for (int mode : {1, 3, 4, 5, 6, 0}) {
        QTest::addRow("mode %d, hit before the break", mode) << mode << true << three << "rotto" << "rt";
        QTest::addRow("mode %d, no hit", mode) << mode << false << three << "rotto" << "rt";
    }
    // Only the codes were read, so the meaning and transliteration are still those of the second
    // entry.
    QTest::newRow("one field left") << 1 << true << QByteArray("\"b02\"") << "fine" << "ft";
    // A blank line counts as the first field of a further entry, so it too is reported as
    // incomplete.
    QTest::newRow("a blank line at the end") << 3 << false << QByteArray("\r\n") << "fine" << "ft";
}

// The error box takes the place of the closing message, with or without a hit before it. The
// broken entry is number 3, after two whole ones.
void TestSearchMends::endsInsideAnEntry()
{
    QFETCH(int, mode);
    QFETCH(bool, hit);
    QFETCH(QByteArray, tail);
    QFETCH(QString, campoitaliano);
    QFETCH(QString, campotraslitterazione);
    SearchRig rig(*m_install);
    rig.setDictionary(entry("a01a02a03", "tre", "tr") + entry("c05", "fine", "ft", "nf") + tail);
    rig.dialogs.answerOk(hit ? 2 : 1);
    rig.search(uint8_t(mode), lineFor(mode, hit ? "a01a02a03" : "h01h02h03"));
    QCOMPARE(rig.shownMeanings(), hit ? QStringList{"TRE"} : QStringList{});
    QCOMPARE(rig.dialogs.boxes().size(), hit ? 2 : 1);
    const auto &error = rig.dialogs.boxes().last();
    QCOMPARE(error.text, "C'e' un errore nel file dizio.txt ERR> 62\nInput oltre la fine del file: "
                         "l'ultima voce (numero 3) è incompleta" + errorEnd);
    QCOMPARE(error.title, QStringLiteral("ERRORE"));
    QCOMPARE(error.icon, platform::Icon::Critical);
    QCOMPARE(error.buttons, platform::Buttons::Ok);
    // The hit found before the break stays on the display after the error.
    if (hit)
        QCOMPARE(rig.cellCodes().mid(0, 3), (QStringList{"a01", "a02", "a03"}));
    QCOMPARE(rig.m.campoitaliano, campoitaliano);
    QCOMPARE(rig.m.campotraslitterazione, campotraslitterazione);
    // No row's tail reaches the fourth field, so the note is that of the second entry throughout.
    QCOMPARE(rig.m.camponote, QStringLiteral("nf"));
}

void TestSearchMends::cannotBeRead_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("folder"); // a folder stands where the file should
    for (int mode : {1, 3, 4, 5, 6, 0}) {
        QTest::addRow("mode %d, missing", mode) << mode << false;
        QTest::addRow("mode %d, unreadable", mode) << mode << true;
    }
}

// A missing file gives error 53 and a folder in its place error 75. Either way the search ends
// with that single box and leaves the shared fields untouched.
void TestSearchMends::cannotBeRead()
{
    QFETCH(int, mode);
    QFETCH(bool, folder);
    SearchRig rig(*m_install);
    // Must come before mkpath(), which cannot create a folder where a file of that name stands.
    QFile::remove(rig.install.host("dizio.txt"));
    if (folder)
        QVERIFY(QDir().mkpath(rig.install.host("dizio.txt")));
    rig.m.campoitaliano = QStringLiteral("prima");
    rig.dialogs.answerOk();
    rig.search(uint8_t(mode), lineFor(mode, "a01a02a03"));
    QCOMPARE(rig.dialogs.texts(),
             QStringList{folder ? "C'e' un errore nel file dizio.txt ERR> 75\nErrore di accesso al file "
                                  "C:\\programmi\\Sabrel\\dizio.txt" + errorEnd
                                : "C'e' un errore nel file dizio.txt ERR> 53\nImpossibile trovare il file "
                                  "C:\\programmi\\Sabrel\\dizio.txt" + errorEnd});
    QCOMPARE(rig.m.campoitaliano, QStringLiteral("prima"));
    // The install is shared, so the folder has to go before a later test writes a dictionary under
    // the same name.
    if (folder)
        QVERIFY(QDir(rig.install.host("dizio.txt")).removeRecursively());
}

// Each file holds one entry that matches a01a02, preceded by content that does not. It is found
// only if the reader stays in step, four fields to an entry.
void TestSearchMends::oddBytes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("meaning"); // of the one hit, as the box shows it
    const QByteArray before = entry("b03", "prima");
    // The bytes 0x93 and 0x94 are curly quotes in code page 1252 and must not be taken for the
    // plain quotes around a field.
    const QByteArray high = "\"a01a02\"\r\n\"\x80 \x9c\x8a \x85\"\r\n\"\x93q\x94\"\r\n\"\"\r\n";
    // The length is given because the literal alone would be cut at the NUL. 23 bytes reach to the
    // last closing quote and leave out the final CR LF.
    const QByteArray nul("\"a01a02\"\r\n\"n\0l\"\r\n\"\"\r\n\"\"\r\n", 23);
    const QByteArray big = entry("a01a02", "lunga", "", QString(10 * 1024 * 1024, QLatin1Char('x')));
    // The long line is the code field of an entry with three empty fields after it, so the next
    // entry starts at the fifth line.
    const QByteArray unquotedBig = QByteArray(10 * 1024 * 1024, 'y') + "\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    // Drops the closing CR LF, so the last field ends with the file itself; this still counts as a
    // complete entry.
    const QByteArray noEnd = entry("a01a02", "ultima").chopped(2);
    for (int mode : {1, 3, 4, 5, 6, 0}) {
        QTest::addRow("mode %d, bytes 0x80-0x9F", mode) << mode << before + high << QString::fromUtf8("€ ŒŠ …");
        QTest::addRow("mode %d, NUL", mode) << mode << before + nul << QString::fromUtf8("N\0L", 3);
        QTest::addRow("mode %d, 10 MB note", mode) << mode << before + big << "LUNGA";
        QTest::addRow("mode %d, 10 MB unquoted line", mode) << mode << unquotedBig + noEnd << "ULTIMA";
        QTest::addRow("mode %d, no final CR LF", mode) << mode << before + noEnd << "ULTIMA";
    }
}

// Exactly one hit and then the normal closing message: two answers, and no error box for any of
// these files.
void TestSearchMends::oddBytes()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, file);
    QFETCH(QString, meaning);
    SearchRig rig(*m_install);
    rig.setDictionary(file);
    rig.dialogs.answerOk(2);
    rig.search(uint8_t(mode), lineFor(mode, "a01a02"));
    QCOMPARE(rig.shownMeanings(), QStringList{meaning});
    QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("Fine Ricerca"));
}

QTEST_GUILESS_MAIN(TestSearchMends)
#include "tst_searchmends.moc"
