/*
 * Checks the byte forms of text lines in both directions, and the wrapping of small integers. The
 * rigastampa and rigavirgolettata tests turn numbers and strings into finished lines, and the
 * FieldReader tests split such lines into fields again. Everything runs on byte arrays in memory,
 * so no install is needed. The last test works on the fields of a Modulo1 alone.
 */
#include "shared/modulo1.h"
#include "shared/textforms.h"

#include <QTest>

class TestTextForms : public QObject
{
    Q_OBJECT

private slots:
    void printedNumber_data();
    void printedNumber();
    void printedText();
    void quotedLine();
    void fields_data();
    void fields();
    void numbers_data();
    void numbers();
    void wrapping();
};

void TestTextForms::printedNumber_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QByteArray>("bytes");
    // A number that is not negative gets a blank where the minus would stand, and a blank follows
    // the digits in either case: 3 becomes 20 33 20 0D 0A and -3 becomes 2D 33 20 0D 0A.
    QTest::newRow("3") << qint64(3) << QByteArray("\x20\x33\x20\x0D\x0A");
    QTest::newRow("-3") << qint64(-3) << QByteArray("\x2D\x33\x20\x0D\x0A");
    QTest::newRow("128") << qint64(128) << QByteArray("\x20\x31\x32\x38\x20\x0D\x0A");
    QTest::newRow("0") << qint64(0) << QByteArray(" 0 \r\n");
    QTest::newRow("display colour") << qint64(8421376) << QByteArray("\x20\x38\x34\x32\x31\x33\x37\x36\x20\x0D\x0A");
}

void TestTextForms::printedNumber()
{
    QFETCH(qint64, number);
    QFETCH(QByteArray, bytes);
    QCOMPARE(shared::rigastampa(number), bytes);
}

void TestTextForms::printedText()
{
    // An empty text still makes a line, consisting of the line end alone. Unlike the number form,
    // the text form can fail, hence the value() calls.
    QCOMPARE(shared::rigastampa(QString()).value(), QByteArray("\r\n"));
    QCOMPARE(shared::rigastampa(QStringLiteral("file undo")).value(), QByteArray("file undo\r\n"));
    // The euro sign becomes the single byte 80 and the accented a the byte E0, as in Windows-1252.
    // A character without such a byte gives no result at all, not a substitute.
    QCOMPARE(shared::rigastampa(QString::fromUtf8("€ città")).value(), QByteArray("\x80 citt\xE0\r\n"));
    QVERIFY(!shared::rigastampa(QString::fromUtf8("\U00013000")));
}

void TestTextForms::quotedLine()
{
    QCOMPARE(shared::rigavirgolettata(QStringLiteral("a01a02")).value(), QByteArray("\"a01a02\"\r\n"));
    QCOMPARE(shared::rigavirgolettata(QString()).value(), QByteArray("\"\"\r\n"));
}

void TestTextForms::fields_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("fields"); // every field, then the read past the end must fail

    QTest::newRow("quoted") << QByteArray("\"abc\"\r\n") << QStringList{"abc"};
    QTest::newRow("comma splits unquoted") << QByteArray("a01,b02\r\n") << QStringList{"a01", "b02"};
    QTest::newRow("comma inside quotes") << QByteArray("\"casa, dimora\"\r\n\"x\"\r\n") << QStringList{"casa, dimora", "x"};
    // The closing pair of quotes is a field of its own, so this line has four fields and not
    // three.
    QTest::newRow("one-line entry") << QByteArray("\"a01\",\"sole\",\"ra\",\"\"\r\n") << QStringList{"a01", "sole", "ra", ""};
    // An empty line counts as one empty field, while the line end after the last field does not
    // start another.
    QTest::newRow("empty line") << QByteArray("\r\n\"x\"\r\n") << QStringList{"", "x"};
    QTest::newRow("leading blanks") << QByteArray("   abc\r\n  \"d e\"\r\n") << QStringList{"abc", "d e"};
    // Blanks around an unquoted field are dropped, which makes printed numbers readable as plain
    // digits.
    QTest::newRow("printed numbers") << QByteArray(" 3 \r\n-3 \r\n") << QStringList{"3", "-3"};
    QTest::newRow("three printed lines") << QByteArray("file undo\r\na01\r\n 1 \r\n") << QStringList{"file undo", "a01", "1"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // CR alone and LF alone each end a field, but CR followed by LF is one end. Otherwise every
    // Windows line would bring an extra empty field.
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("\"a01\"\r\n\"sole\"") << QStringList{"a01", "sole"};
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"a01\r\nsole") << QStringList{"a01\r\nsole"};
    // After the closing quote the reader skips to the next separator, so xy is lost and b is the
    // second field.
    QTest::newRow("text after closing quote dropped") << QByteArray("\"a\"xy,b\r\n") << QStringList{"a", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("high bytes") << QByteArray("\x80\x93x\x94\r\n") << QStringList{QString::fromUtf8("€“x”")};
}

void TestTextForms::fields()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, fields);
    shared::FieldReader reader(file);
    for (const QString &expected : fields) {
        const auto field = reader.nextText();
        QVERIFY(field);
        QCOMPARE(*field, expected);
    }
    // Checked right after the last expected field, this fails if the reader finds one field too
    // many. Both ways of reading must then return nothing.
    QVERIFY(reader.atEnd());
    QVERIFY(!reader.nextText());
    QVERIFY(!reader.nextRaw());
}

void TestTextForms::numbers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("value");
    using S = shared::FieldReader::NumberStatus;
    QTest::newRow("printed") << QByteArray(" 8421376 \r\n") << int(S::Ok) << 8421376.0;
    QTest::newRow("negative") << QByteArray("-3 \r\n") << int(S::Ok) << -3.0;
    QTest::newRow("text") << QByteArray("abc\r\n") << int(S::NotANumber) << 0.0;
    // An empty line has a field that is no number, whereas an empty file has no field at all. The
    // two must be told apart as NotANumber and End.
    QTest::newRow("empty line") << QByteArray("\r\n") << int(S::NotANumber) << 0.0;
    QTest::newRow("empty file") << QByteArray() << int(S::End) << 0.0;
}

void TestTextForms::numbers()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(double, value);
    shared::FieldReader reader(file);
    const auto number = reader.nextNumber();
    QCOMPARE(int(number.status), status);
    QCOMPARE(number.value, value);
}

void TestTextForms::wrapping()
{
    shared::Modulo1 m;
    m.cursore = 255;
    // The sum is computed as int and then narrowed: 256 becomes 0, and below 0 - 1 becomes 255.
    // The position field is signed and has 16 bits, so 32768 becomes -32768.
    m.cursore = shared::byte(m.cursore + 1);
    QCOMPARE(int(m.cursore), 0);
    m.cursore = shared::byte(m.cursore - 1);
    QCOMPARE(int(m.cursore), 255);
    m.posinserimento = 32767;
    m.posinserimento = shared::word(m.posinserimento + 1);
    QCOMPARE(int(m.posinserimento), -32768);
}

QTEST_GUILESS_MAIN(TestTextForms)
#include "tst_textforms.moc"
