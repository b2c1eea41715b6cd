#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace shared {

// The printed line: a text unchanged, or a number with a blank (or minus)
// before it and a blank after it, then CR LF. Nothing for a text that
// Windows-1252 cannot hold.
std::optional<QByteArray> rigastampa(const QString &text);
QByteArray rigastampa(qint64 number);

// The quoted line: "text" then CR LF; nothing inside is escaped.
std::optional<QByteArray> rigavirgolettata(const QString &text);

// A decimal number as the printed line writes it, without its line end.
QString printedNumber(qint64 number);

// Reads the fields of a file held whole in memory (leggicampo): blanks before a
// field are skipped; a quoted field runs to the next quote; any other field runs
// to the next comma or line end (CR LF, a lone LF or a lone CR); the separator
// after a field is consumed. Reading past the last field is an error, reported
// as nothing; the reader never throws.
class FieldReader
{
public:
    explicit FieldReader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    qsizetype position() const { return m_pos; }

    // The field's bytes as they stand in the file.
    std::optional<QByteArrayView> nextRaw();
    // The field as a text.
    std::optional<QString> nextText();

    enum class NumberStatus { Ok, NotANumber, End };
    struct Number
    {
        NumberStatus status = NumberStatus::End;
        double value = 0;
    };
    // The field as a decimal number, blanks around it ignored.
    Number nextNumber();

private:
    void consumeSeparator();

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// A number field read as a whole number of [low, high]; nothing when it is
// missing, no number, not whole or out of that range.
std::optional<qint64> wholeNumber(FieldReader::Number number, qint64 low, qint64 high);

} // namespace shared
