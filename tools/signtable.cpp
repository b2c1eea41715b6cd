/*
 * Reads the sign map in one pass, refusing it at the first bad line, and then answers lookups from
 * it. A sign with a glyph goes into the list and both hashes, while the missing sign goes into the
 * list alone, so it cannot be found by its Gardiner number. The list keeps the order of the source
 * lines, and codesBetween() returns codes in that order.
 */
#include "signtable.h"

#include "sourcelines.h"

#include "shared/modulo1.h"

#include <QRegularExpression>
#include <QSet>

namespace demo {

std::optional<SignTable> SignTable::parse(QByteArrayView utf8, QString *error)
{
    // Fourteen letters, a to i and l to p, each with the numbers 01 to 53: a01 passes, j01 and a54
    // do not.
    static const QRegularExpression codeForm(QStringLiteral("^[a-ilmnop](0[1-9]|[1-4][0-9]|5[0-3])$"));
    SignTable table;
    QSet<QString> codes;
    QSet<char32_t> codepoints;
    for (const SourceLine &line : sourceLines(utf8)) {
        const auto fail = [&](const QString &why) {
            *error = QStringLiteral("signs.tsv line %1: %2").arg(line.number).arg(why);
            return std::nullopt;
        };
        if (line.fields.size() != 3)
            return fail(QStringLiteral("three fields expected"));
        Sign sign{line.fields[0], 0, line.fields[2]};
        if (!codeForm.match(sign.code).hasMatch() || codes.contains(sign.code))
            return fail(QStringLiteral("bad or repeated code ") + sign.code);
        const QString &point = line.fields[1];
        const bool missingSign = sign.code == shared::segnomancante;
        // This works both ways: the missing sign must have "-", and no other code may.
        if (missingSign != (point == QLatin1String("-")))
            return fail(QStringLiteral("only the missing sign is drawn without a glyph"));
        if (!missingSign) {
            bool ok = false;
            // Without the "U+" prefix ok stays false, so the line is refused below.
            sign.codepoint = point.startsWith(QLatin1String("U+")) ? point.mid(2).toUInt(&ok, 16) : 0;
            if (!ok || sign.codepoint == 0 || codepoints.contains(sign.codepoint) || table.m_codeOf.contains(sign.gardiner))
                return fail(QStringLiteral("bad or repeated sign ") + point + QLatin1Char(' ') + sign.gardiner);
            codepoints.insert(sign.codepoint);
            table.m_codeOf.insert(sign.gardiner, sign.code);
            table.m_codepointOf.insert(sign.gardiner, sign.codepoint);
        }
        codes.insert(sign.code);
        table.m_signs.append(sign);
    }
    // The codes are distinct and fit the pattern, so a count of 742 means that every possible code
    // is present.
    if (table.m_signs.size() != 14 * 53) {
        *error = QStringLiteral("signs.tsv: %1 codes instead of 742").arg(table.m_signs.size());
        return std::nullopt;
    }
    return table;
}

std::optional<QStringList> SignTable::codesBetween(const QString &first, const QString &last) const
{
    if (!m_codepointOf.contains(first) || !m_codepointOf.contains(last))
        return std::nullopt;
    // the Unicode block follows Gardiner's list, so code points give the order
    const char32_t low = m_codepointOf.value(first);
    const char32_t high = m_codepointOf.value(last);
    QStringList codes;
    // The missing sign's code point of 0 is below any low end, so it never comes out. Ends given
    // in reverse order yield an empty list, not nothing.
    for (const Sign &sign : m_signs)
        if (sign.codepoint >= low && sign.codepoint <= high)
            codes.append(sign.code);
    return codes;
}

} // namespace demo
