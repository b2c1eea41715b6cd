/*
 * Converts between Windows-1252 bytes and QString in both directions, and checks how text with no
 * place in that code page is reported.
 */
#include "platform/cp1252.h"

#include <QTest>

class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips();
    void known_data();
    void known();
    void unencodable();
};

// This includes the bytes that Windows-1252 leaves undefined, such as 0x81, which maps to U+0081
// and back.
void TestCp1252::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const auto back = platform::toCp1252(platform::fromCp1252(all));
    QVERIFY(back);
    QCOMPARE(*back, all);
}

void TestCp1252::known_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("euro") << QByteArray("\x80") << QString(QChar(0x20AC));
    QTest::newRow("quotes") << QByteArray("\x91\x92\x93\x94") << QString::fromUtf8("‘’“”");
    QTest::newRow("accents") << QByteArray("citt\xE0 verit\xE0") << QString::fromUtf8("città verità");
    QTest::newRow("undefined byte") << QByteArray("\x81") << QString(QChar(0x81));
}

void TestCp1252::known()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(platform::fromCp1252(bytes), text);
    // A failed conversion turns into "?", which no row expects, so it shows up as a mismatch.
    QCOMPARE(platform::toCp1252(text).value_or("?"), bytes);
}

void TestCp1252::unencodable()
{
    const QString text = QString::fromUtf8("casa \U00013000 ra");
    QVERIFY(!platform::toCp1252(text));
    // The result is an index into the string: "casa " fills 0 to 4, so the hieroglyph is at 5.
    QCOMPARE(platform::firstUnencodable(text), 5);
    QCOMPARE(platform::firstUnencodable(QStringLiteral("casa")), -1);
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
