/*
 * Gives one upper-case rule two forms. upper() settles a single character; maiuscolo() applies it
 * to whole strings, while a table built from it lets the byte comparisons work without decoding
 * their texts. The table relies on a capital fitting in one byte, which upper() sees to.
 */
#include "dictionary/uppercase.h"

#include "platform/cp1252.h"

#include <array>

namespace dictionary {
namespace {

bool inCodePage(QChar c)
{
    return platform::firstUnencodable(QStringView(&c, 1)) < 0;
}

QChar upper(QChar c)
{
    // ASCII needs no lookup: 'a', 0x61, less 0x20 is 'A', 0x41.
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 0x20) : c;
    const QChar u = c.toUpper();
    // a capital the code page has no place for (that of µ) keeps the small letter
    if (u != c && inCodePage(c) && !inCodePage(u))
        return c;
    return u;
}

// The upper case of each byte of the code page, as a byte of it.
std::array<unsigned char, 256> makeUpperBytes()
{
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString u(upper(platform::fromCp1252(QByteArrayView(&byte, 1)).at(0)));
        // A character that cannot be encoded leaves its byte mapped to itself.
        table[size_t(b)] = static_cast<unsigned char>(platform::toCp1252(u).value_or(QByteArray(1, byte)).at(0));
    }
    return table;
}

const std::array<unsigned char, 256> &upperBytes()
{
    // Built at the first call and kept for the rest of the run.
    static const std::array<unsigned char, 256> table = makeUpperBytes();
    return table;
}

} // namespace

QString maiuscolo(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = upper(text[i]);
    return out;
}

bool sameUpper(QByteArrayView a, QByteArrayView b)
{
    const auto &up = upperBytes();
    // Each byte maps to one byte, so texts of different lengths cannot match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (up[static_cast<unsigned char>(a[i])] != up[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

bool containsUpper(QByteArrayView text, QByteArrayView word)
{
    const auto &up = upperBytes();
    const auto *t = reinterpret_cast<const unsigned char *>(text.data());
    const auto *w = reinterpret_cast<const unsigned char *>(word.data());
    const qsizetype n = word.size();
    // An empty word is found everywhere; leaving here also keeps w[0] from being read.
    if (n == 0)
        return true;
    // With a word longer than the text, last is negative (3 - 5 = -2) and the loop does not run.
    for (qsizetype k = 0, last = text.size() - n; k <= last; ++k) {
        // Only the text goes through the table, so a small letter such as 'a' in the word would
        // match nothing.
        if (up[t[k]] != w[0])
            continue;
        qsizetype j = 1;
        while (j < n && up[t[k + j]] == w[j])
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

} // namespace dictionary
