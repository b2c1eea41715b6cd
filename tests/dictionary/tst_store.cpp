/*
 * Checks the parsing of dizio.txt and the caching of its snapshots. The parsing tests hand bytes
 * to Dictionary::parse and compare the result, brought into the common shape of Reading, with
 * literal tables or with a plain four-fields-at-a-time loop over shared::FieldReader, which counts
 * as the rule. The store tests work on a file in a TestInstall: they change its size, time stamp,
 * identity or bytes between calls and check whether DictionaryStore reads again, reuses its
 * snapshot or grows it after its own append. Time stamps are set by hand there, because they
 * decide how the store looks for a change.
 */
#include "dictionary/dictionarystore.h"
#include "shared/textforms.h"
#include "namedpipe.h"
#include "testinstall.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

using dictionary::Dictionary;
using dictionary::DictionaryStore;

namespace {

// What the entry-by-entry reading takes from the file: whole entries, then
// the fields of an entry the file cuts short.
struct Reading
{
    QList<QStringList> entries;
    QStringList broken;
    bool brokenAtEnd = false;
};

// Kept as simple as possible, since the other readings are measured against it: four fields make
// an entry, wherever the lines break.
Reading referenceReading(const QByteArray &bytes)
{
    Reading r;
    shared::FieldReader reader(bytes);
    while (!reader.atEnd()) {
        QStringList entry;
        for (int f = 0; f < 4; ++f) {
            const auto field = reader.nextText();
            if (!field)
                break;
            entry << *field;
        }
        // An entry cut short goes to broken with the fields it got, not to entries: seven fields
        // in the file give one entry and three broken fields.
        if (entry.size() < 4) {
            r.brokenAtEnd = true;
            r.broken = entry;
            break;
        }
        r.entries << entry;
    }
    return r;
}

Reading storeReading(const Dictionary &d)
{
    Reading r;
    for (qsizetype i = 0; i < d.size(); ++i) {
        QStringList entry;
        for (int f = 0; f < 4; ++f)
            entry << d.field(i, f);
        const auto v = d.voce(i);
        // The same entry is reachable by voce(), field() and the raw bytes. If these disagree, a
        // fifth string is added, so the entry can equal no four-field entry and the caller's
        // comparison fails with the reason in view.
        if (QStringList{v.codici, v.significato, v.traslitterazione, v.note} != entry
            || d.codiciBytes(i) != d.fieldBytes(i, 0))
            entry << QStringLiteral("<voce() and field() differ>");
        r.entries << entry;
    }
    r.brokenAtEnd = d.brokenAtEnd();
    for (int f = 0; f < d.brokenFields(); ++f)
        r.broken << d.brokenField(f);
    return r;
}

// Gives one quoted line with CR LF per field, so four fields make a whole entry and fewer make one
// that is cut short.
QByteArray quoted(const QStringList &fields)
{
    QByteArray out;
    for (const QString &f : fields)
        out += shared::rigavirgolettata(f).value();
    return out;
}

void setModified(const QString &host, const QDateTime &when)
{
    // ReadWrite opens the file without truncating it, and setFileTime needs an open file. Call
    // this after the last write, which would move the time again. A QVERIFY failing here only
    // leaves this helper; the calling test runs on.
    QFile file(host);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void agreesWithFieldReader_data();
    void agreesWithFieldReader();
    void longLine_data();
    void longLine();
    void entriesKeptAside_data();
    void entriesKeptAside();
    void fieldsOfTheLastEntryRead();
    void missingAndUnreadable();
    void changeBetweenReadsSeen();
    void unchangedFileReused();
    void ownAppendParsedOn_data();
    void ownAppendParsedOn();
    void ownAppendAgreesWithFieldReader();
    void otherWritersSeenAfterOwnAppend();
};

void TestStore::forms_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QStringList>>("entries");
    QTest::addColumn<QStringList>("broken"); // fields of an entry cut short by the end of the file
    QTest::addColumn<bool>("brokenAtEnd");

    const QStringList sole{"a01a02", "sole", "ra", ""};
    const QStringList casa{"h19", "casa, dimora", "pr", "*C:\\img\\casa.jpg"};
    QTest::newRow("four-line form") << quoted(sole + casa) << QList<QStringList>{sole, casa} << QStringList{} << false;
    QTest::newRow("one-line form") << QByteArray("\"a01a02\",\"sole\",\"ra\",\"\"\r\n\"h19\",\"casa, dimora\",\"pr\","
                                                 "\"*C:\\img\\casa.jpg\"\r\n")
                                   << QList<QStringList>{sole, casa} << QStringList{} << false;
    QTest::newRow("forms mixed") << QByteArray("\"a01a02\",\"sole\"\r\n\"ra\",\"\"\r\n") << QList<QStringList>{sole}
                                 << QStringList{} << false;
    // Nine fields come out of eight lines: a01, casa, dimora and an empty one make the first
    // entry, the next empty one, b02, x and an empty one the second, and the ninth is left over as
    // broken.
    QTest::newRow("comma outside quotes: a field too many shifts later entries")
        << QByteArray("\"a01\"\r\ncasa,dimora\r\n\"\"\r\n\"\"\r\n\"b02\"\r\n\"x\"\r\n\"\"\r\n\"\"\r\n")
        << QList<QStringList>{{"a01", "casa", "dimora", ""}, {"", "b02", "x", ""}} << QStringList{""} << true;
    QTest::newRow("ends inside an entry") << quoted(sole) + QByteArray("\"h19\"\r\n\"casa\"\r\n\"pr\"\r\n")
                                          << QList<QStringList>{sole} << QStringList{"h19", "casa", "pr"} << true;
    QTest::newRow("no final CR LF") << quoted(sole).chopped(2) << QList<QStringList>{sole} << QStringList{} << false;
    // The blank line counts as an empty field, so it opens a second entry that the file never
    // completes.
    QTest::newRow("a blank line after the last entry") << quoted(sole) + "\r\n" << QList<QStringList>{sole}
                                                       << QStringList{""} << true;
    // The length is given because the constructor would otherwise stop at the NUL: 7 + 8 + 4 + 4 =
    // 23 bytes.
    QTest::newRow("NUL byte") << QByteArray("\"a01\"\r\n\"s\0le\"\r\n\"\"\r\n\"\"\r\n", 23)
                              << QList<QStringList>{{"a01", QString::fromUtf8("s\0le", 4), "", ""}} << QStringList{}
                              << false;
    // Decoded as Windows-1252, where 0x80 is the euro sign; 0x81 and 0x9D have no character there
    // and come through as the code points of the same number.
    QTest::newRow("bytes 0x80-0x9F") << QByteArray("\"a01\"\r\n\"\x80\x8a\x93x\x94\x9f\"\r\n\"\x81\x9d\"\r\n\"\"\r\n")
                                     << QList<QStringList>{{"a01", QString::fromUtf8("€Š“x”Ÿ"),
                                                            QString(QChar(0x81)) + QChar(0x9D), ""}}
                                     << QStringList{} << false;
    // The opening quote pairs with the one before sole, so the line break becomes part of the
    // field, and what is left of the second line adds no field of its own.
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"a01\r\n\"sole\"\r\n")
                                                    << QList<QStringList>{} << QStringList{"a01\r\n"} << true;
    QTest::newRow("lone LF line ends") << QByteArray("\"a01a02\"\n\"sole\"\n\"ra\"\n\"\"\n") << QList<QStringList>{sole}
                                       << QStringList{} << false;
    QTest::newRow("empty file") << QByteArray() << QList<QStringList>{} << QStringList{} << false;
}

void TestStore::forms()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QStringList>, entries);
    QFETCH(QStringList, broken);
    QFETCH(bool, brokenAtEnd);

    const auto d = Dictionary::parse(file);
    QVERIFY(d->opened());
    const Reading got = storeReading(*d);
    QCOMPARE(got.entries, entries);
    QCOMPARE(got.brokenAtEnd, brokenAtEnd);
    QCOMPARE(got.broken, broken);

    // the field reader is the rule
    const Reading ref = referenceReading(file);
    QCOMPARE(got.entries, ref.entries);
    QCOMPARE(got.broken, ref.broken);
}

void TestStore::agreesWithFieldReader_data()
{
    QTest::addColumn<bool>("lines");
    QTest::addColumn<int>("mostLines");
    QTest::addColumn<int>("spoilOneIn");
    QTest::addColumn<int>("rounds");
    // The two zeros are not used in this row, as the branch for random bytes reads neither column;
    // bounded(0) is never reached.
    QTest::newRow("random bytes") << false << 0 << 0 << 3000;
    QTest::newRow("quoted lines, some spoiled") << true << 60 << 12 << 3000;
    // long stretches of written lines, read by the block, between spoiled ones
    QTest::newRow("many quoted lines, a few spoiled") << true << 1500 << 150 << 300;
}

void TestStore::agreesWithFieldReader()
{
    // random files over the bytes the field rules turn on
    QFETCH(bool, lines);
    QFETCH(int, mostLines);
    QFETCH(int, spoilOneIn);
    QFETCH(int, rounds);
    // The quote is listed twice to be drawn twice as often. Both arrays are lists of single
    // characters without a terminator, so sizeof is the exact number of choices, the NUL included.
    static const char alphabet[] = {'"', '"', ',', '\r', '\n', ' ', '\t', 'a', 'b', '\0', '\x80', '\x9c'};
    // No quote and no LF, so an unspoiled line stays one field; commas and lone CRs are in, as
    // they must not end a field inside quotes.
    static const char text[] = {'a', 'b', '1', ',', ' ', '\r', '\x80'};
    // The fixed seed builds the same files in every run, so a failing round comes back.
    QRandomGenerator random(20240521);
    for (int round = 0; round < rounds; ++round) {
        QByteArray file;
        if (!lines) {
            const int length = random.bounded(300);
            for (int i = 0; i < length; ++i)
                file += alphabet[random.bounded(int(sizeof alphabet))];
        } else {
            // mostly what the program writes, long lines too, now and then a line spoiled
            for (int line = random.bounded(mostLines); line > 0; --line) {
                QByteArray field;
                // The limit is drawn once, at the start of the loop: one field in ten may reach
                // 199 bytes, the others stay below 20.
                for (int i = random.bounded(random.bounded(10) == 0 ? 200 : 20); i > 0; --i)
                    field += text[random.bounded(int(sizeof text))];
                QByteArray out = '"' + field + "\"\r\n";
                if (random.bounded(spoilOneIn) == 0) {
                    // One byte is overwritten anywhere in the line, its quotes and line end
                    // included, so a spoiled line can run into the next or split into more fields.
                    const int at = random.bounded(int(out.size()));
                    out[at] = alphabet[random.bounded(int(sizeof alphabet))];
                }
                file += out;
            }
            // One file in four loses 0 to 2 bytes at its end, which can leave a lone CR or no line
            // end at all.
            if (random.bounded(4) == 0)
                file.chop(random.bounded(3));
        }
        const Reading ref = referenceReading(file);
        const Reading got = storeReading(*Dictionary::parse(file));
        if (got.entries != ref.entries || got.broken != ref.broken || got.brokenAtEnd != ref.brokenAtEnd)
            QFAIL(qPrintable(QStringLiteral("differs from the field reader on %1").arg(QString::fromLatin1(file.toHex()))));
    }
}

void TestStore::longLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("brokenAtEnd");
    const QByteArray big(10 * 1024 * 1024, 'x');
    QTest::newRow("quoted 10 MB meaning") << "\"a01\"\r\n\"" + big + "\"\r\n\"\"\r\n\"\"\r\n" << 1 << false;
    QTest::newRow("unquoted 10 MB line, no line end") << big << 0 << true;
    // Two broken fields here, a01 and the long one, against one in the row above; the test
    // therefore looks at the last broken field.
    QTest::newRow("10 MB inside an unclosed quote") << "\"a01\"\r\n\"" + big << 0 << true;
}

void TestStore::longLine()
{
    QFETCH(QByteArray, file);
    QFETCH(int, entries);
    QFETCH(bool, brokenAtEnd);
    const auto d = Dictionary::parse(file);
    QCOMPARE(d->size(), qsizetype(entries));
    QCOMPARE(d->brokenAtEnd(), brokenAtEnd);
    if (entries)
        QCOMPARE(d->field(0, 1).size(), qsizetype(10 * 1024 * 1024));
    else
        QCOMPARE(d->brokenField(d->brokenFields() - 1).size() >= 10 * 1024 * 1024, true);
}

void TestStore::entriesKeptAside_data()
{
    // a codici or a gap before the next field too long for an entry's bits
    QTest::addColumn<QByteArray>("file");
    const QByteArray entry = quoted({"a01", "acqua", "mw", ""});
    const QByteArray longCodici = "\"" + QByteArray(17 * 1024 * 1024, 'b') + "\"\r\n\"lungo\"\r\n\"\"\r\n\"\"\r\n";
    // The x run lies between the closing quote and the comma, so it belongs to no field. The entry
    // is a02, dopo, t, n with 300 bytes to step over before dopo.
    const QByteArray longGap = "\"a02\"" + QByteArray(300, 'x') + ",\"dopo\"\r\n\"t\"\r\n\"n\"\r\n";
    QTest::newRow("long codici") << entry + longCodici + entry;
    QTest::newRow("long gap") << entry + longGap + entry;
    // Puts such entries at the very start and next to each other, where a mix-up between them
    // would show; the other rows have plain entries on both sides.
    QTest::newRow("both, one after the other") << longGap + longCodici + longGap + entry;
}

void TestStore::entriesKeptAside()
{
    QFETCH(QByteArray, file);
    const Reading ref = referenceReading(file);
    const auto d = Dictionary::parse(file);
    const Reading got = storeReading(*d);
    QCOMPARE(got.entries, ref.entries);
    QCOMPARE(got.brokenAtEnd, ref.brokenAtEnd);
    // the search's walk over the codici sees each entry's own
    QList<QByteArrayView> walked, codici;
    // Returning false refuses each match, so the walk goes on from entry 0 to the last. The views
    // do not own their bytes: d has to outlive both lists.
    d->findCodici(0, [&](const char *bytes, qsizetype size) {
        walked << QByteArrayView(bytes, size);
        return false;
    });
    // Worked out from the entries themselves, so that longestCodici() is also held to the ones
    // kept aside.
    qsizetype longest = 0;
    for (qsizetype i = 0; i < d->size(); ++i) {
        codici << d->codiciBytes(i);
        longest = std::max(longest, d->codiciBytes(i).size());
    }
    QCOMPARE(walked, codici);
    QCOMPARE(d->longestCodici(), longest);
}

void TestStore::fieldsOfTheLastEntryRead()
{
    // One whole entry, then three fields of a second: b02, casa, pr. The interrupted reading
    // replaces the meaning and transliteration in m, while camponote still holds the nota of entry
    // 0.
    const auto d = Dictionary::parse(quoted({"a01", "sole", "ra", "nota"}) + quoted({"b02", "casa", "pr"}));
    shared::Modulo1 m;
    m.camponote = QStringLiteral("prima");
    dictionary::leggivoce(*d, 0, m);
    QCOMPARE(m.campoitaliano, QStringLiteral("sole"));
    QCOMPARE(m.campotraslitterazione, QStringLiteral("ra"));
    QCOMPARE(m.camponote, QStringLiteral("nota"));

    // the failed reading has stored the fields it read past codici, and only those
    QVERIFY(d->brokenAtEnd());
    QCOMPARE(d->brokenFields(), 3);
    dictionary::leggivoceInterrotta(*d, m);
    QCOMPARE(m.campoitaliano, QStringLiteral("casa"));
    QCOMPARE(m.campotraslitterazione, QStringLiteral("pr"));
    QCOMPARE(m.camponote, QStringLiteral("nota"));

    const auto two = Dictionary::parse(quoted({"a01", "sole", "ra", "nota"}) + quoted({"b02", "casa"}));
    // Emptied first, so that the ra checked below can only come from the leggivoce call that
    // follows, not from the part above.
    m = {};
    dictionary::leggivoce(*two, 0, m);
    dictionary::leggivoceInterrotta(*two, m);
    QCOMPARE(m.campoitaliano, QStringLiteral("casa"));
    QCOMPARE(m.campotraslitterazione, QStringLiteral("ra"));
}

void TestStore::missingAndUnreadable()
{
    TestInstall install;
    // One store serves all the stages, so a failed read must not stick: once a proper file is
    // there, the last read has to succeed. Failure comes back as a Dictionary with opened() false
    // and an error number, not as a null pointer.
    DictionaryStore store;
    auto d = store.read();
    QVERIFY(!d->opened());
    QCOMPARE(d->errorNumber(), Dictionary::fileNotFound);
    QVERIFY(d->error().contains(shared::paths::dizio));
    QCOMPARE(d->size(), 0);

    // a folder where the file should be cannot be read as one
    QVERIFY(QDir().mkpath(install.host("dizio.txt")));
    d = store.read();
    QVERIFY(!d->opened());
    QCOMPARE(d->errorNumber(), Dictionary::accessError);
    QVERIFY(d->error().contains(shared::paths::dizio));
    QVERIFY(QDir(install.host("dizio.txt")).removeRecursively());

    // and a named pipe is not waited on
    {
        // Opening a pipe for reading can block until a writer comes, which would hang the caller;
        // the store has to give accessError instead.
        NamedPipe pipe(install.host("dizio.txt"));
        QVERIFY(pipe.isValid());
        d = store.read();
        QVERIFY(!pipe.readerBlocked());
        QVERIFY(!d->opened());
        QCOMPARE(d->errorNumber(), Dictionary::accessError);
    }
    // The pipe's name is still in the folder after the block and has to go before a plain file can
    // be written there.
    QVERIFY(QFile::remove(install.host("dizio.txt")));

    install.write("dizio.txt", quoted({"a01", "sole", "", ""}));
    // The same file under other upper and lower case, as Windows paths do not tell them apart.
    d = store.read(QStringLiteral("C:\\PROGRAMMI\\sabrel\\DIZIO.TXT"));
    QVERIFY(d->opened());
    QCOMPARE(d->size(), 1);
    QVERIFY(d->error().isEmpty());
}

void TestStore::changeBetweenReadsSeen()
{
    TestInstall install;
    DictionaryStore store;
    const QString host = install.host("dizio.txt");
    // An hour back, so the stamp does not count as recent. For a recent one the store compares
    // bytes, and the checks on size, stamp and file identity would not be tried by themselves.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);

    install.write("dizio.txt", quoted({"a01", "sole", "", ""}));
    setModified(host, old);
    QCOMPARE(store.read()->field(0, 1), QStringLiteral("sole"));

    // another size
    install.write("dizio.txt", quoted({"a01", "sole", "", ""}) + quoted({"b02", "casa", "", ""}));
    setModified(host, old);
    QCOMPARE(store.read()->size(), 2);

    // same size, another time stamp
    install.write("dizio.txt", quoted({"a01", "luna", "", ""}) + quoted({"b02", "casa", "", ""}));
    setModified(host, old.addSecs(1));
    QCOMPARE(store.read()->field(0, 1), QStringLiteral("luna"));

    // same size and time stamp, another file put in its place
    const QString aside = host + QStringLiteral(".new");
    {
        // The inner block closes the file, and so flushes it, before its time is set; a later
        // flush would move the stamp.
        QFile f(aside);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(quoted({"a01", "mare", "", ""}) + quoted({"b02", "casa", "", ""}));
    }
    setModified(aside, old.addSecs(1));
    // The new file was created while the old one still existed, so the two cannot share an inode.
    // The removal comes first because QFile::rename does not replace an existing file.
    QVERIFY(QFile::remove(host));
    QVERIFY(QFile::rename(aside, host));
    QCOMPARE(store.read()->field(0, 1), QStringLiteral("mare"));

    // written just now, then rewritten in place within the same clock tick:
    // size, inode and time stamp all stay, the bytes do not
    install.write("dizio.txt", quoted({"a01", "nave", "", ""}));
    // Taken once and used for both writes, so the stamps are equal; nave and vino are equally
    // long, which leaves only the bytes to tell the files apart.
    const QDateTime now = QDateTime::currentDateTime();
    setModified(host, now);
    QCOMPARE(store.read()->field(0, 1), QStringLiteral("nave"));
    install.write("dizio.txt", quoted({"a01", "vino", "", ""}));
    setModified(host, now);
    QCOMPARE(store.read()->field(0, 1), QStringLiteral("vino"));

    QVERIFY(QFile::remove(host));
    QVERIFY(!store.read()->opened());
}

void TestStore::unchangedFileReused()
{
    TestInstall install;
    DictionaryStore store;
    install.write("dizio.txt", quoted({"a01", "sole", "", ""}));
    setModified(install.host("dizio.txt"), QDateTime::currentDateTime().addSecs(-3600));
    const auto first = store.read();
    // Compares the pointers, not the contents: the very same snapshot has to come back.
    QCOMPARE(store.read(), first);
    // a file modified a moment ago is compared byte by byte, and reused when equal
    setModified(install.host("dizio.txt"), QDateTime::currentDateTime());
    const auto recent = store.read();
    QCOMPARE(store.read(), recent);
    QCOMPARE(recent->field(0, 1), QStringLiteral("sole"));
}

void TestStore::ownAppendParsedOn_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("parsedOn"); // the file's bytes are those held, and only the entry is read

    const QByteArray sole = quoted({"a01", "sole", "ra", ""});
    QTest::newRow("quoted lines") << sole << true;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("lone LF line ends") << QByteArray("\"a01\"\n\"sole\"\n\"\"\n\"\"\n") << true;
    QTest::newRow("unquoted last field") << QByteArray("\"a01\",\"sole\",\"\",nota\r\n") << true;
    // The appended entry would start on the line of the last field, so the old end of the file
    // cannot simply be carried on.
    QTest::newRow("no final line end") << sole.chopped(2) << false;
    // Whether an LF follows the CR is known only once the next bytes are there.
    QTest::newRow("a lone CR at the end") << sole.chopped(1) << false;
    // The blank line is already the first field of a new entry, so the appended fields shift: the
    // second entry becomes an empty field, p53p52, nuova and ?, and the last ? is left over.
    QTest::newRow("a blank line after the last entry") << sole + "\r\n" << false;
    // Before the append the quote runs to the end of the file. Afterwards the first quote of the
    // new entry closes it, so p53p52 is no field of its own and nuova, ? and ? remain as broken
    // fields.
    QTest::newRow("last field in an unclosed quote") << sole + quoted({"b02", "x", ""}) + "\"nota\r\n" << false;
}

void TestStore::ownAppendParsedOn()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, parsedOn);
    TestInstall install;
    DictionaryStore store;
    install.write("dizio.txt", file);
    setModified(install.host("dizio.txt"), QDateTime::currentDateTime().addSecs(-3600));
    // Held until the end of the test for two reasons: its reading must survive the append, and
    // while its bytes are in use a fresh read cannot land at the same address, so equal data()
    // pointers below mean the buffer was grown.
    const auto before = store.read();
    const Reading old = storeReading(*before);

    const QByteArray entry = quoted({"p53p52", "nuova", "?", "?"});
    QString error;
    QVERIFY(store.append(shared::paths::dizio, entry, &error));
    QCOMPARE(install.read("dizio.txt"), file + entry);
    const auto after = store.read();
    QCOMPARE(after->bytes() == QByteArrayView(file + entry), true);
    // read as the whole file reads
    const Reading ref = referenceReading(file + entry);
    const Reading got = storeReading(*after);
    QCOMPARE(got.entries, ref.entries);
    QCOMPARE(got.broken, ref.broken);
    QCOMPARE(got.brokenAtEnd, ref.brokenAtEnd);
    // grown in place, or read again where the end of the file leaves doubt
    QCOMPARE(after->bytes().data() == before->bytes().data(), parsedOn);
    // the snapshot read before is as it was
    const Reading still = storeReading(*before);
    QCOMPARE(still.entries, old.entries);
    QCOMPARE(still.broken, old.broken);
    QCOMPARE(before->bytes() == QByteArrayView(file), true);
}

void TestStore::ownAppendAgreesWithFieldReader()
{
    // a random file, then a random append: the store's reading is that of the whole file
    static const char alphabet[] = {'"', '"', ',', '\r', '\n', '\n', ' ', 'a', 'b', '\x80'};
    QRandomGenerator random(31337);
    const auto bytes = [&](int most) {
        QByteArray out;
        // Two pieces in three are quoted one-letter lines and the third is a single byte from the
        // alphabet, so whole entries and damaged ends both turn up. No pieces at all is possible
        // too.
        for (int i = random.bounded(most); i > 0; --i)
            out += random.bounded(3) ? quoted({QString(QLatin1Char('a' + char(random.bounded(3))))})
                                     : QByteArray(1, alphabet[random.bounded(int(sizeof alphabet))]);
        return out;
    };
    TestInstall install;
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (int round = 0; round < 400; ++round) {
        // A new store each round, so nothing held from the previous file can play a part.
        DictionaryStore store;
        const QByteArray file = bytes(30);
        const QByteArray more = bytes(12);
        install.write("dizio.txt", file);
        setModified(install.host("dizio.txt"), old);
        // The result is not needed, but the call is: it gives the store a snapshot for the append
        // to build on.
        store.read();
        QString error;
        QVERIFY(store.append(shared::paths::dizio, more, &error));
        const Reading ref = referenceReading(file + more);
        const Reading got = storeReading(*store.read());
        if (got.entries != ref.entries || got.broken != ref.broken || got.brokenAtEnd != ref.brokenAtEnd)
            QFAIL(qPrintable(QStringLiteral("differs from the field reader on %1 + %2")
                                 .arg(QString::fromLatin1(file.toHex()), QString::fromLatin1(more.toHex()))));
    }
}

void TestStore::otherWritersSeenAfterOwnAppend()
{
    TestInstall install;
    const QString host = install.host("dizio.txt");
    const QByteArray sole = quoted({"a01", "sole", "", ""});
    const QByteArray casa = quoted({"b02", "casa", "", ""});
    const QByteArray luna = quoted({"b02", "luna", "", ""});
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    QString error;

    // another program appends between the read and the store's own append
    {
        DictionaryStore store;
        install.write("dizio.txt", sole);
        setModified(host, old);
        store.read();
        // The store still holds sole alone when it appends luna. Joining luna to what it holds
        // would give two entries and miss casa in the middle.
        install.write("dizio.txt", sole + casa);
        QVERIFY(store.append(shared::paths::dizio, luna, &error));
        QCOMPARE(store.read()->size(), 3);
        QCOMPARE(store.read()->field(1, 1), QStringLiteral("casa"));
    }
    // the file rewritten in place after the append, its size and time stamp kept
    {
        DictionaryStore store;
        install.write("dizio.txt", sole);
        setModified(host, old);
        store.read();
        QVERIFY(store.append(shared::paths::dizio, casa, &error));
        // Taken after the append and put back after the rewrite. casa and luna have the same
        // length, so size and stamp match and only the bytes show the change.
        const QDateTime stamp = QFileInfo(host).lastModified();
        install.write("dizio.txt", sole + luna);
        setModified(host, stamp);
        QCOMPARE(store.read()->field(1, 1), QStringLiteral("luna"));
    }
    // another program appends after it
    {
        DictionaryStore store;
        install.write("dizio.txt", sole);
        setModified(host, old);
        store.read();
        QVERIFY(store.append(shared::paths::dizio, casa, &error));
        QFile file(host);
        QVERIFY(file.open(QIODevice::Append));
        file.write(luna);
        // Closed before the read, so that luna has left the buffer of QFile and is on disk.
        file.close();
        QCOMPARE(store.read()->size(), 3);
    }
    // the file replaced by another one before the append
    {
        DictionaryStore store;
        install.write("dizio.txt", sole);
        setModified(host, old);
        store.read();
        // The replacement has the same size and stamp as the file that was read. The append must
        // still land behind luna in the new file, and the next read must not show the sole held
        // from before.
        QVERIFY(QFile::remove(host));
        install.write("dizio.txt", luna);
        setModified(host, old);
        QVERIFY(store.append(shared::paths::dizio, casa, &error));
        QCOMPARE(store.read()->field(0, 1), QStringLiteral("luna"));
        QCOMPARE(store.read()->size(), 2);
    }
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
