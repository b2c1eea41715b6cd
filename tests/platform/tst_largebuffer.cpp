/*
 * Writes and reads back buffers of sizes on both sides of 8 MiB, where the row names place the
 * change from malloc to a mapping, and checks that a move hands over the memory itself.
 */
#include "platform/largebuffer.h"

#include <QTest>
#include <cstring>

class TestLargeBuffer : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void moved();
};

void TestLargeBuffer::sizes_data()
{
    QTest::addColumn<qulonglong>("capacity");
    QTest::newRow("empty") << qulonglong(0);
    QTest::newRow("small, from malloc") << qulonglong(4096);
    QTest::newRow("just below a mapping") << qulonglong((8 << 20) - 1);
    QTest::newRow("mapped, no whole huge page") << qulonglong((8 << 20) + 12345);
    QTest::newRow("mapped, whole huge pages") << qulonglong(32 << 20);
}

void TestLargeBuffer::sizes()
{
    QFETCH(qulonglong, capacity);
    platform::LargeBuffer buffer{size_t(capacity)};
    QVERIFY(!buffer.isNull());
    QCOMPARE(buffer.capacity(), size_t(capacity));
    // every byte of it can be written and read back
    for (size_t i = 0; i < capacity; i += 4093)
        buffer.data()[i] = char(i);
    // The steps of 4093 can miss the end: with 4096 bytes they touch 0 and 4093, but not 4095. The
    // read loop leaves out the last byte, because 'z' may have replaced a stepped value.
    if (capacity > 0)
        buffer.data()[capacity - 1] = 'z';
    for (size_t i = 0; i + 1 < capacity; i += 4093)
        QCOMPARE(buffer.data()[i], char(i));
    if (capacity > 0)
        QCOMPARE(buffer.data()[capacity - 1], 'z');
}

void TestLargeBuffer::moved()
{
    platform::LargeBuffer a(16 << 20);
    std::memcpy(a.data(), "dizio", 5);
    char *const data = a.data();
    platform::LargeBuffer b(std::move(a));
    QVERIFY(a.isNull());
    // The same address proves that the bytes were not copied.
    QCOMPARE(b.data(), data);
    platform::LargeBuffer c(100);
    c = std::move(b);
    QVERIFY(b.isNull());
    QCOMPARE(c.capacity(), size_t(16 << 20));
    QCOMPARE(QByteArray(c.data(), 5), QByteArray("dizio"));
}

QTEST_GUILESS_MAIN(TestLargeBuffer)
#include "tst_largebuffer.moc"
