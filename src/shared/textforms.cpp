/*
 * Formats values as CR LF lines in Windows-1252 and reads such fields back. FieldReader moves one
 * position through the bytes: nextRaw cuts out a field and steps over its separator, and nextText
 * and nextNumber convert what it returns. The raw fields are views, so the bytes given to the
 * reader must outlive both.
 */
#include "shared/textforms.h"

#include "platform/cp1252.h"

#include <cmath>

namespace shared {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

std::optional<QByteArray> rigastampa(const QString &text)
{
    auto bytes = platform::toCp1252(text);
    if (!bytes)
        return std::nullopt;
    bytes->append("\r\n");
    return bytes;
}

QString printedNumber(qint64 number)
{
    // 5 becomes " 5 " and -5 becomes "-5 ".
    return (number >= 0 ? QStringLiteral(" ") : QString()) + QString::number(number) + QLatin1Char(' ');
}

QByteArray rigastampa(qint64 number)
{
    return printedNumber(number).toLatin1() + "\r\n";
}

std::optional<QByteArray> rigavirgolettata(const QString &text)
{
    auto bytes = platform::toCp1252(text);
    if (!bytes)
        return std::nullopt;
    bytes->prepend('"');
    bytes->append("\"\r\n");
    return bytes;
}

void FieldReader::consumeSeparator()
{
    if (m_pos >= m_bytes.size())
        return;
    const char c = m_bytes[m_pos];
    if (c == ',') {
        ++m_pos;
    } else if (c == '\r') {
        ++m_pos;
        // CR LF counts as one separator; left behind, the LF would be read as an extra empty
        // field.
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
            ++m_pos;
    } else if (c == '\n') {
        ++m_pos;
    }
}

std::optional<QByteArrayView> FieldReader::nextRaw()
{
    // A separator at the very end opens no further field: "a," gives "a", then nothing.
    if (atEnd())
        return std::nullopt;
    const qsizetype size = m_bytes.size();
    while (m_pos < size && isBlank(m_bytes[m_pos]))
        ++m_pos;

    if (m_pos < size && m_bytes[m_pos] == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype end = start;
        while (end < size && m_bytes[end] != '"')
            ++end;
        const QByteArrayView field = m_bytes.sliced(start, end - start);
        // Without a closing quote the field takes the rest of the file, commas and line ends
        // included.
        m_pos = end < size ? end + 1 : end;
        // whatever stands between the closing quote and the separator is dropped
        while (m_pos < size && m_bytes[m_pos] != ',' && !isLineEnd(m_bytes[m_pos]))
            ++m_pos;
        consumeSeparator();
        return field;
    }

    const qsizetype start = m_pos;
    while (m_pos < size && m_bytes[m_pos] != ',' && !isLineEnd(m_bytes[m_pos]))
        ++m_pos;
    qsizetype end = m_pos;
    // Only unquoted fields lose trailing blanks; quoted ones keep them.
    while (end > start && isBlank(m_bytes[end - 1]))
        --end;
    consumeSeparator();
    return m_bytes.sliced(start, end - start);
}

std::optional<QString> FieldReader::nextText()
{
    const auto raw = nextRaw();
    if (!raw)
        return std::nullopt;
    return platform::fromCp1252(*raw);
}

FieldReader::Number FieldReader::nextNumber()
{
    const auto raw = nextRaw();
    if (!raw)
        return {NumberStatus::End, 0};
    const QByteArray text = raw->toByteArray().trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (text.isEmpty() || !ok || !std::isfinite(value))
        return {NumberStatus::NotANumber, 0};
    return {NumberStatus::Ok, value};
}

std::optional<qint64> wholeNumber(FieldReader::Number number, qint64 low, qint64 high)
{
    if (number.status != FieldReader::NumberStatus::Ok)
        return std::nullopt;
    // The range is checked while the value is still a double, since converting one too large for
    // qint64 is undefined. For 0 to 255, 255.0 passes while 255.5 and 256 fail.
    if (number.value != std::floor(number.value) || number.value < double(low) || number.value > double(high))
        return std::nullopt;
    return qint64(number.value);
}

} // namespace shared
