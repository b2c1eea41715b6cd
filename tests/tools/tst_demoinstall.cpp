// The demo install that the build makes: every file the program reads at
// start-up and on the main roads, checked as the program will read it.
#include "testinstall.h"

#include "demoinstall.h"
#include "signdrawing.h"

#include "platform/cp1252.h"
#include "platform/drives.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "shared/textforms.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Fourteen group letters, without j and k, times 53 keys give 742 codes from a01 to p53; the key
// is padded to two digits, so key 7 of group a is a07.
QStringList allCodes()
{
    QStringList codes;
    for (const QChar group : QStringLiteral("abcdefghilmnop"))
        for (int key = 1; key <= 53; ++key)
            codes.append(group + QStringLiteral("%1").arg(key, 2, 10, QLatin1Char('0')));
    return codes;
}

// A file that cannot be read gives empty bytes, so comparing it with expected content fails in the
// ordinary way.
QByteArray fileBytes(const QString &windowsPath)
{
    return platform::readWhole(windowsPath).value_or(QByteArray());
}

// An unresolved path ends in a null image, which the callers test for. The format is asked before
// read(), while the reader still stands at the start of the data.
QImage picture(const QString &windowsPath, QByteArray *format = nullptr)
{
    QImageReader reader(platform::resolve(windowsPath).value_or(QString()));
    if (format)
        *format = reader.format();
    return reader.read();
}

QString signPicture(const QString &code)
{
    return shared::paths::defaultSignFolder + QLatin1Char('\\') + code + QStringLiteral(".gif");
}

// Brings images to one pixel format, so a picture loaded from a file and one drawn in memory
// compare by shade and not by how they store colour.
QImage greys(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// All fields of a file of printed lines.
std::optional<QStringList> fields(const QString &windowsPath)
{
    // nullopt means the file could not be read; an empty file gives an empty list instead.
    const auto bytes = platform::readWhole(windowsPath);
    if (!bytes)
        return std::nullopt;
    shared::FieldReader reader(*bytes);
    QStringList out;
    while (!reader.atEnd())
        out.append(reader.nextText().value_or(QString()));
    return out;
}

// Every file under a folder, by its path relative to that folder.
QMap<QString, QByteArray> tree(const QString &folder)
{
    // A QMap keeps its keys sorted, so the key lists of two trees compare equal whatever order the
    // directory walk took.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(QDir(folder).relativeFilePath(file.fileName()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}

// One dictionary entry, its fields in file order. codici is a run of three-character sign codes:
// c09b47 is c09 followed by b47. A note that starts with * carries the path of a picture.
struct Entry
{
    QString codici, significato, traslitterazione, note;
};

} // namespace

// initTestCase makes the install copy and parses the dictionary once; the checks after it only
// read both. The two generator tests work on temporary drives of their own, so they leave the
// shared copy alone. If initTestCase fails, Qt runs none of the test functions.
class TstDemoInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signPicturesLoad();
    void missingSignIsHatched();
    void nameWriterSigns_data();
    void nameWriterSigns();
    void fixedFiles_data();
    void fixedFiles();
    void dictionaryLines();
    void dictionaryEntries();
    void attachedPicture();
    void cards_data();
    void cards();
    void tabOneIsUomini();
    void favouritesPage();
    void updatePage();
    void registryStandIn();
    void generatorReplacesOldInstall();
    void generatorReportsBlockedFolder();

private:
    // Must outlive the tests: its destructor resets NEMTARO_DRIVE_C, on which the lookup of drive
    // C rests.
    std::unique_ptr<TestInstall> m_install;
    // Filled by initTestCase; the dictionary tests count and walk it.
    QList<Entry> m_entries;
};

void TstDemoInstall::initTestCase()
{
    // Comes before any lookup, so that drive C is already the copy.
    m_install = std::make_unique<TestInstall>(true);
    QVERIFY(m_install->isValid());
    // Compares the folder's name as it stands on disk, not just whether the path can be found.
    QCOMPARE(platform::heldName(shared::paths::installFolder), shared::paths::installName);

    const QByteArray bytes = fileBytes(shared::paths::dizio);
    shared::FieldReader reader(bytes);
    // Each round takes four fields. Testing the last is enough: if the file stops early, say after
    // seven fields, the second round gets three values and no note, and the test stops before the
    // others are dereferenced.
    while (!reader.atEnd()) {
        const auto codici = reader.nextText();
        const auto significato = reader.nextText();
        const auto traslitterazione = reader.nextText();
        const auto note = reader.nextText();
        QVERIFY2(note, "the dictionary ends inside an entry");
        m_entries.append({*codici, *significato, *traslitterazione, *note});
    }
}

void TstDemoInstall::signPicturesLoad()
{
    for (const QString &code : allCodes()) {
        QByteArray format;
        const QImage image = picture(signPicture(code), &format);
        QVERIFY2(!image.isNull(), qPrintable(code));
        // The suffix proves nothing about the content, so the format the reader detected is
        // checked.
        QCOMPARE(format, QByteArray("gif"));
        QCOMPARE(image.size(), QSize(demo::pictureWidth, demo::pictureHeight));
        const QImage grey = greys(image);
        bool black = false, white = false;
        // Each pixel sets one of two flags: grey 63 counts as black, 64 and above as white. A
        // blank or fully dark picture leaves one flag false and fails.
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                (grey.constScanLine(y)[x] < 64 ? black : white) = true;
        QVERIFY2(black && white, qPrintable(code + QStringLiteral(": a black sign on white expected")));
    }
}

void TstDemoInstall::missingSignIsHatched()
{
    const QImage missing = greys(picture(signPicture(shared::segnomancante)));
    QVERIFY(!missing.isNull());
    // Holds the grey pixels of the pictures met so far. A code drawn as some shared placeholder
    // would turn up as a repeat.
    QSet<QByteArray> seen;
    for (const QString &code : allCodes()) {
        const QImage image = greys(picture(signPicture(code)));
        // QByteArray copies the buffer here, so the set's entries do not depend on image, which
        // goes at the end of each round.
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(pixels), qPrintable(code + QStringLiteral(" repeats an earlier picture")));
        seen.insert(pixels);
    }
    // The picture on disk must equal the one the generator's drawing code makes for a missing
    // sign.
    QCOMPARE(missing, greys(demo::SignDrawing::missingSignPicture()));
}

// Ties key codes to Unicode hieroglyphs. A row's title gives the code, a plain name and the
// Gardiner number: c09 is key 9 of group c and must show the arm D36, U+1309D.
void TstDemoInstall::nameWriterSigns_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<char32_t>("glyph");
    QTest::newRow("p19 vulture G1") << QStringLiteral("p19") << char32_t(0x1313F);
    QTest::newRow("c09 arm D36") << QStringLiteral("c09") << char32_t(0x1309D);
    QTest::newRow("c31 foot D58") << QStringLiteral("c31") << char32_t(0x130C0);
    QTest::newRow("d48 animal belly F32") << QStringLiteral("d48") << char32_t(0x13121);
    QTest::newRow("c18 hand D46") << QStringLiteral("c18") << char32_t(0x130A7);
    QTest::newRow("f22 cobra I10") << QStringLiteral("f22") << char32_t(0x13193);
    QTest::newRow("g03 reed M17") << QStringLiteral("g03") << char32_t(0x131CB);
    QTest::newRow("f21 horned viper I9") << QStringLiteral("f21") << char32_t(0x13191);
    QTest::newRow("o03 jar stand W11") << QStringLiteral("o03") << char32_t(0x133BC);
    QTest::newRow("h19 shelter O4") << QStringLiteral("h19") << char32_t(0x13254);
    QTest::newRow("n35 wick V28") << QStringLiteral("n35") << char32_t(0x1339B);
    QTest::newRow("p34 two reeds M17a") << QStringLiteral("p34") << char32_t(0x131CC);
    QTest::newRow("n38 basket V31") << QStringLiteral("n38") << char32_t(0x133A1);
    QTest::newRow("o46 placenta Aa1") << QStringLiteral("o46") << char32_t(0x1340D);
    QTest::newRow("d06 lion E23") << QStringLiteral("d06") << char32_t(0x130ED);
    QTest::newRow("e16 owl G17") << QStringLiteral("e16") << char32_t(0x13153);
    QTest::newRow("h11 water N35") << QStringLiteral("h11") << char32_t(0x13216);
    QTest::newRow("n13 lasso V4") << QStringLiteral("n13") << char32_t(0x1336F);
    QTest::newRow("i27 stool Q3") << QStringLiteral("i27") << char32_t(0x132AA);
    QTest::newRow("h05 hill slope N29") << QStringLiteral("h05") << char32_t(0x1320E);
    QTest::newRow("b47 mouth D21") << QStringLiteral("b47") << char32_t(0x1308B);
    QTest::newRow("l35 folded cloth S29") << QStringLiteral("l35") << char32_t(0x132F4);
    QTest::newRow("h15 pool N37") << QStringLiteral("h15") << char32_t(0x13219);
    QTest::newRow("o19 bread X1") << QStringLiteral("o19") << char32_t(0x133CF);
    QTest::newRow("n20 tethering rope V13") << QStringLiteral("n20") << char32_t(0x1337F);
    QTest::newRow("e44 quail chick G43") << QStringLiteral("e44") << char32_t(0x13171);
    QTest::newRow("h49 door bolt O34") << QStringLiteral("h49") << char32_t(0x13283);
}

void TstDemoInstall::nameWriterSigns()
{
    QFETCH(QString, code);
    QFETCH(char32_t, glyph);
    const demo::SignDrawing drawing(demo::defaultFontPath);
    // Checked first, because without the glyph a comparison of two pictures drawn from one font
    // would say nothing about the sign.
    QVERIFY(drawing.hasGlyph(glyph));
    // Draws the glyph afresh and compares it with the stored GIF pixel by pixel in grey, so a code
    // mapped to the wrong sign fails.
    QCOMPARE(greys(picture(signPicture(code))), greys(drawing.signPicture(glyph)));
}

// The expected content is spelled out to the byte, spaces and CR LF included: numbers stand
// between two spaces, text does not.
void TstDemoInstall::fixedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("conf.cfg: mode 1") << shared::paths::confCfg << QByteArray(" 1 \r\n");
    QTest::newRow("conf2.cfg: default folder") << shared::paths::conf2Cfg << QByteArray("C:\\Programmi\\Sabrel\\GR\r\n");
    // Red is the lowest byte: 0 + 128 * 256 + 128 * 65536 = 8421376.
    QTest::newRow("coloreD.prf: 0,128,128") << shared::paths::coloreD << QByteArray(" 8421376 \r\n");
    // The same sum with 192 in all three places: 192 * 65793 = 12632256.
    QTest::newRow("coloreF.prf: 192,192,192") << shared::paths::coloreF << QByteArray(" 12632256 \r\n");
    QTest::newRow("Undo.dat: empty line") << shared::paths::undoDat << QByteArray("file undo\r\n\r\n 0 \r\n 0 \r\n 0 \r\n");
    // A slot without a picture is a bare CR LF, so eight of them make 16 bytes.
    QTest::newRow("preferiti: eight empty slots") << shared::paths::preferiti << QByteArray("\r\n").repeated(8);
    QTest::newRow("speciale.txt") << shared::paths::specialeTxt << QByteArray("MIA SCHEDA\r\n");
    QTest::newRow("schedepref.txt") << shared::paths::schedeprefTxt << QByteArray("MIA SCHEDA\r\n");
}

void TstDemoInstall::fixedFiles()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QCOMPARE(fileBytes(path), bytes);
}

void TstDemoInstall::dictionaryLines()
{
    // four quoted lines an entry, each ended by CR LF
    const QByteArray bytes = fileBytes(shared::paths::dizio);
    QVERIFY(bytes.endsWith("\"\r\n"));
    // Equal counts of LF, CR and the pair mean that neither stands alone anywhere.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    // Dropping the final LF keeps split from adding an empty last line; every line still ends in
    // its CR.
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    // Ties the raw lines to the parsed entries: 100 entries need exactly 400 lines.
    QCOMPARE(lines.size(), 4 * m_entries.size());
    // The shortest line allowed is an empty field, two quotes and a CR, hence 3. Exactly two
    // quotes means none inside the text.
    for (const QByteArray &line : lines)
        QVERIFY2(line.size() >= 3 && line.startsWith('"') && line.endsWith("\"\r") && line.count('"') == 2,
                 line.constData());
    // Windows-1252, not UTF-8
    QVERIFY(bytes.contains("\"citt\xe0\"\r\n"));
}

void TstDemoInstall::dictionaryEntries()
{
    QVERIFY(m_entries.size() >= 100);
    QSet<QString> codes;
    for (const Entry &entry : std::as_const(m_entries)) {
        // Whole codes only: a length such as 7 would leave a piece that names no sign.
        QVERIFY2(!entry.codici.isEmpty() && entry.codici.size() % 3 == 0, qPrintable(entry.codici));
        // The codes act as the entry's key, so two entries may not share the same run.
        QVERIFY2(!codes.contains(entry.codici), qPrintable(entry.codici + QStringLiteral(" stands twice")));
        codes.insert(entry.codici);
        QVERIFY2(!entry.significato.isEmpty(), qPrintable(entry.codici));
        // Cuts the run into its signs: for c09b47, i = 0 gives c09 and i = 3 gives b47, and each
        // needs its picture.
        for (qsizetype i = 0; i < entry.codici.size(); i += 3)
            QVERIFY2(platform::fileExists(signPicture(entry.codici.mid(i, 3))), qPrintable(entry.codici));
    }
    // words that share beginnings and endings, so the search modes find several
    const auto most = [&](auto shares) {
        // qsizetype is also what count_if returns for a QList, and std::max needs both arguments
        // of one type.
        qsizetype best = 0;
        for (const Entry &stem : std::as_const(m_entries))
            best = std::max(best, std::count_if(m_entries.cbegin(), m_entries.cend(),
                                                [&](const Entry &e) { return shares(e.codici, stem.codici); }));
        return best;
    };
    QVERIFY(most([](const QString &c, const QString &s) { return c.startsWith(s); }) >= 5);
    QVERIFY(most([](const QString &c, const QString &s) { return c.endsWith(s); }) >= 5);
}

void TstDemoInstall::attachedPicture()
{
    // Counted so that a dictionary without any attached picture fails instead of passing with
    // nothing checked.
    int attached = 0;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.note.startsWith(QLatin1Char('*')))
            continue;
        ++attached;
        // mid(1) drops the asterisk; the rest is used as the Windows path of the picture.
        QVERIFY2(!picture(entry.note.mid(1)).isNull(), qPrintable(entry.note));
    }
    QVERIFY(attached > 0);
}

void TstDemoInstall::cards_data()
{
    QTest::addColumn<QString>("name");
    const QStringList captions = {
        QStringLiteral("Uomini"), QStringLiteral("Donne"), QStringLiteral("Divinità"),
        QStringLiteral("Parti corpo 1"), QStringLiteral("Parti corpo 2"), QStringLiteral("Animali"),
        QStringLiteral("Serpenti"), QStringLiteral("Parti animali 1"), QStringLiteral("Parti animali 2"),
        QStringLiteral("Uccelli"), QStringLiteral("Parti uccelli"), QStringLiteral("Pesci"),
        QStringLiteral("Insetti"), QStringLiteral("Piante"), QStringLiteral("Cielo terra"),
        QStringLiteral("Costruzioni"), QStringLiteral("Imbarcazioni"), QStringLiteral("Mobilio"),
        QStringLiteral("Offerte"), QStringLiteral("Stendardi"), QStringLiteral("Corone bastoni"),
        QStringLiteral("Utensili 1"), QStringLiteral("Utensili 2"), QStringLiteral("corde-stoffe-nodi"),
        QStringLiteral("Vasellame"),
    };
    for (const QString &caption : captions)
        QTest::newRow(qPrintable(caption)) << caption;
    // Read from the install itself, which exists by now because Qt calls data functions after
    // initTestCase. value_or keeps the row even if the file cannot be read.
    QTest::newRow("personal card named in schedepref.txt") << fields(shared::paths::schedeprefTxt).value_or(QStringList{""}).first();
}

void TstDemoInstall::cards()
{
    QFETCH(QString, name);
    const QString path = shared::paths::cardFolder + name + QStringLiteral(".txt");
    // the name is held on disk exactly, accented letters included
    QCOMPARE(platform::heldName(path), name + QStringLiteral(".txt"));
    // The fields of a card file are sign codes. No value means the file could not be read, which
    // the next check catches before the list is used.
    const auto codes = fields(path);
    QVERIFY(codes);
    // A card holds from 1 to 48 signs.
    QVERIFY2(!codes->isEmpty() && codes->size() <= 48, qPrintable(QString::number(codes->size())));
    // Looks in the cards' own sign folder constant, not the one signPicture() uses.
    for (const QString &code : *codes)
        QVERIFY2(platform::fileExists(shared::paths::cardsSignFolder + code + QStringLiteral(".gif")), qPrintable(code));
}

void TstDemoInstall::tabOneIsUomini()
{
    // Two path constants must lead to one host file, so the resolved paths are compared rather
    // than the spellings.
    QCOMPARE(platform::resolve(shared::paths::uominiTxt),
             platform::resolve(shared::paths::cardFolder + QStringLiteral("Uomini.txt")));
    // Needed as well: two paths that both fail to resolve would compare equal above.
    QVERIFY(platform::fileExists(shared::paths::uominiTxt));
}

void TstDemoInstall::favouritesPage()
{
    const auto entries = fields(shared::paths::prefeFirst);
    QVERIFY(entries);
    // The first eight fields are the slots; further fields may follow and are not looked at.
    QVERIFY(entries->size() >= 8);
    int favourites = 0;
    // Empty slots are allowed, but a filled one must be a full path inside the default sign folder
    // and must load as a picture.
    for (const QString &slot : entries->mid(0, 8)) {
        if (slot.isEmpty())
            continue;
        ++favourites;
        QVERIFY2(slot.startsWith(shared::paths::defaultSignFolder + QLatin1Char('\\')), qPrintable(slot));
        QVERIFY2(!picture(slot).isNull(), qPrintable(slot));
    }
    // At least one slot must be filled, or the loop would have checked nothing.
    QVERIFY(favourites > 0);
}

// The program carries the page; the install holds the two pictures it shows.
void TstDemoInstall::updatePage()
{
    QVERIFY(!m_install->exists(QStringLiteral("internet/Index.htm")));
    const QList<std::pair<QString, QByteArray>> pictures = {{QStringLiteral("image001.png"), "png"},
                                                            {QStringLiteral("image002.jpg"), "jpeg"}};
    for (const auto &[name, format] : pictures) {
        QByteArray read;
        QVERIFY2(!picture(shared::paths::pagePictures + name, &read).isNull(), qPrintable(name));
        // The format comes from the reader, which reports jpeg for the file with the .jpg suffix.
        QCOMPARE(read, format);
    }
}

// The stand-in holds a header and, where this machine has a system
// information program, the path the About box starts.
void TstDemoInstall::registryStandIn()
{
    const QByteArray bytes = fileBytes(shared::paths::registryStandIn);
    QVERIFY(bytes.startsWith("REGEDIT4\r\n\r\n"));
    const platform::RegistryFile registry(shared::paths::registryStandIn);
    const auto key = registry.open(platform::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                   platform::KEY_READ);
    // No key means no program was found, and then the file must be the header alone, 12 bytes.
    if (!key) {
        QCOMPARE(bytes, QByteArray("REGEDIT4\r\n\r\n"));
        return;
    }
    const auto path = key->query(QStringLiteral("PATH"));
    QVERIFY(path);
    // chopped(1) takes off the zero byte that ends a registry string; left on, it would become
    // part of the file name.
    QVERIFY(QFileInfo(platform::fromCp1252(path->data.chopped(1))).isExecutable());
}

void TstDemoInstall::generatorReplacesOldInstall()
{
    QTemporaryDir drive;
    // z99 lies outside the generated codes, which end at p53, so a new install cannot bring the
    // file back by itself.
    const QString stale = drive.filePath(QStringLiteral("programmi/Sabrel/GR/z99.gif"));
    QVERIFY(QDir().mkpath(QFileInfo(stale).path()));
    QFile file(stale);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // An empty result means success; otherwise the string holds the error, which QCOMPARE then
    // prints.
    QCOMPARE(demo::makeDemoInstall(drive.path(), demo::defaultFontPath, QStringLiteral(NEMTARO_DEMO_SOURCES)), QString());
    QVERIFY(!QFileInfo::exists(stale));
    // made again, it is a fresh install byte for byte (made now, not at build
    // time: the registry stand-in names the programs the machine has today)
    QTemporaryDir freshDrive;
    QCOMPARE(demo::makeDemoInstall(freshDrive.path(), demo::defaultFontPath, QStringLiteral(NEMTARO_DEMO_SOURCES)),
             QString());
    const auto made = tree(drive.filePath(QStringLiteral("programmi/Sabrel")));
    const auto fresh = tree(freshDrive.filePath(QStringLiteral("programmi/Sabrel")));
    // Comes before the loop because fresh.value() gives empty bytes for a key it lacks; with equal
    // key lists every lookup finds its file.
    QCOMPARE(made.keys(), fresh.keys());
    for (auto it = made.cbegin(); it != made.cend(); ++it)
        QVERIFY2(it.value() == fresh.value(it.key()), qPrintable(it.key()));
}

void TstDemoInstall::generatorReportsBlockedFolder()
{
    QTemporaryDir drive;
    // A plain file takes the place of the folder, so nothing can be created beneath it. Unlike a
    // write-protected folder, this stops root too.
    QFile blocker(drive.filePath(QStringLiteral("programmi")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString error = demo::makeDemoInstall(drive.path(), demo::defaultFontPath, QStringLiteral(NEMTARO_DEMO_SOURCES));
    // The message must contain the folder that could not be made, not merely be non-empty.
    QVERIFY2(error.contains(drive.filePath(QStringLiteral("programmi/Sabrel"))), qPrintable(error));
}

// Supplies main() with an application object. The moc file is included after it because a Q_OBJECT
// class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TstDemoInstall)
#include "tst_demoinstall.moc"
