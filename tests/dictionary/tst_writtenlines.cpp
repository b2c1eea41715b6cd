/*
 * Compares the readers that find closing quotes, 64 bytes to a block, with a plain byte-by-byte
 * reading on random files of quoted lines. byteByByte gives the expected positions and the block
 * where reading must stop, and readAll calls a reader again and again on one Stretch until that is
 * stopped. A block that breaks the form, or starts less than 128 bytes before the end, stops the
 * reading, and its quotes do not count.
 */
#include "dictionary/writtenlines.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using dictionary::writtenlines::Stretch;

namespace {

struct Result
{
    // Positions from the start of the file, of accepted blocks only.
    std::vector<quint32> closes;
    qsizetype stoppedAt = -1; // the block that stopped the reading
};

// The form byte by byte: a field opens at the start or three bytes after a
// closing quote, closes at its next quote, and that quote has CR LF after it.
Result byteByByte(const QByteArray &bytes)
{
    Result r;
    qsizetype block = 0;
    qsizetype open = 0; // where the next field must open
    bool inside = false;
    // Kept apart until the block is complete, so a block that fails takes its quotes with it.
    std::vector<quint32> pending; // closing quotes of the block being judged
    for (qsizetype i = 0;; ++i) {
        if (i == block + 64) {
            r.closes.insert(r.closes.end(), pending.begin(), pending.end());
            pending.clear();
            block = i;
        }
        // With 200 bytes, the blocks at 0 and 64 are read and the one at 128 stops it, having 72
        // left. The margin also keeps the look at the two bytes after a quote inside the file.
        if (bytes.size() - block < 128) {
            r.stoppedAt = block;
            return r;
        }
        const char c = bytes[i];
        bool fits;
        if (inside) {
            fits = true;
            if (c == '"') {
                // A quote on a block's last byte is judged with the CR LF that lies in the next
                // block.
                fits = bytes[i + 1] == '\r' && bytes[i + 2] == '\n';
                inside = false;
                open = i + 3;
                pending.push_back(quint32(i));
            }
        } else {
            // After a quote at 10 the next field must open at 13; 11 and 12 pass because they were
            // checked with the quote.
            fits = i == open ? c == '"' : i < open;
            inside = i == open;
        }
        if (!fits) {
            r.stoppedAt = block;
            return r;
        }
    }
}

using Reader = int (*)(Stretch &, int, quint32 *);

Result readAll(Reader read, const QByteArray &bytes, int blocksAtATime)
{
    Result r;
    Stretch s{bytes.constData(), bytes.size(), 0};
    // Each call writes from the start of this buffer again, so its positions are copied out before
    // the next call.
    std::vector<quint32> room(size_t(blocksAtATime) * dictionary::writtenlines::roomPerBlock
                              + dictionary::writtenlines::roomPast);
    while (!s.stopped) {
        const int n = read(s, blocksAtATime, room.data());
        r.closes.insert(r.closes.end(), room.begin(), room.begin() + n);
    }
    r.stoppedAt = s.block;
    return r;
}

// Mostly the lines the program writes, now and then one byte spoiled.
QByteArray randomFile(QRandomGenerator &random, int lines, int spoilOneIn)
{
    // There are line ends in here but no quote, so an unspoiled field cannot close early.
    static const char text[] = {'a', 'b', ',', ' ', '\r', '\n', '\x80'};
    static const char spoilers[] = {'"', '\r', '\n', ',', 'x', ' '};
    QByteArray file;
    for (int line = 0; line < lines; ++line) {
        QByteArray field;
        // About one field in eight may reach 149 bytes and run over several blocks; the others
        // stay below 12.
        for (int i = random.bounded(random.bounded(8) == 0 ? 150 : 12); i > 0; --i)
            field += text[random.bounded(int(sizeof text))];
        QByteArray out = '"' + field + "\"\r\n";
        if (random.bounded(spoilOneIn) == 0)
            out[random.bounded(int(out.size()))] = spoilers[random.bounded(int(sizeof spoilers))];
        file += out;
    }
    return file;
}

} // namespace

class TestWrittenLines : public QObject
{
    Q_OBJECT
private slots:
    void readersAgree_data();
    void readersAgree();
};

void TestWrittenLines::readersAgree_data()
{
    QTest::addColumn<int>("spoilOneIn");
    QTest::addColumn<int>("blocksAtATime");
    // One in a million leaves practically every line unspoiled.
    QTest::newRow("clean lines, one block at a time") << 1000000 << 1;
    QTest::newRow("clean lines, sixteen blocks at a time") << 1000000 << 16;
    QTest::newRow("a spoiled line in forty") << 40 << 16;
    QTest::newRow("a spoiled line in four") << 4 << 3;
}

void TestWrittenLines::readersAgree()
{
    // each set of instructions reads as the byte-by-byte rules do
    QFETCH(int, spoilOneIn);
    QFETCH(int, blocksAtATime);
    std::vector<std::pair<const char *, Reader>> readers{{"dispatched", dictionary::writtenlines::closingQuotes}};
#ifdef __x86_64__
    readers.emplace_back("SSE2", dictionary::writtenlines::closingQuotesSse2);
    // Asked first, because a processor without these instructions could not run that reader.
    if (dictionary::writtenlines::avx2())
        readers.emplace_back("AVX2", dictionary::writtenlines::closingQuotesAvx2);
#endif
    QRandomGenerator random(777);
    for (int round = 0; round < 400; ++round) {
        const QByteArray file = randomFile(random, random.bounded(300), spoilOneIn);
        // A spoiled first byte can leave a file that opens with no quote; such files are not
        // compared.
        if (file.isEmpty() || file[0] != '"')
            continue;
        const Result expected = byteByByte(file);
        for (const auto &[name, read] : readers) {
            const Result got = readAll(read, file, blocksAtATime);
            if (got.closes != expected.closes || got.stoppedAt != expected.stoppedAt)
                QFAIL(qPrintable(QStringLiteral("%1 reads otherwise than byte by byte on %2")
                                     .arg(QLatin1String(name), QString::fromLatin1(file.toHex()))));
        }
    }
}

QTEST_GUILESS_MAIN(TestWrittenLines)
#include "tst_writtenlines.moc"
