#include "dictionary/wordorder.h"

#include "platform/cp1252.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <array>
#include <numeric>

namespace dictionary {
namespace {

// Primary weights: 0 ends the primary part of a key, then blanks and signs in
// code-page order, then digits, then the letters a to z.
constexpr unsigned char firstDigit = 0xB0;
constexpr unsigned char firstLetter = 0xC0;

struct Weights
{
    std::array<QByteArray, 256> primary;  // letters stripped of accents, ligatures spelt out
    std::array<unsigned char, 256> secondary{}; // the lower-case byte: an accent sorts after its letter
};

QChar baseLetter(QChar c)
{
    const QString d = c.decomposition();
    if (!d.isEmpty() && c.decompositionTag() == QChar::Canonical)
        return d.at(0).toLower();
    return c.toLower();
}

Weights makeWeights()
{
    Weights w;
    unsigned char nextSign = 1;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QChar c = platform::fromCp1252(QByteArrayView(&byte, 1)).at(0);
        const QChar lower = c.toLower();
        const auto lowerBytes = platform::toCp1252(QStringView(&lower, 1));
        w.secondary[b] = lowerBytes ? static_cast<unsigned char>(lowerBytes->at(0)) : static_cast<unsigned char>(b);

        QString spelt;
        switch (lower.unicode()) {
        case 0x00E6: spelt = QStringLiteral("ae"); break; // æ
        case 0x0153: spelt = QStringLiteral("oe"); break; // œ
        case 0x00DF: spelt = QStringLiteral("ss"); break; // ß
        case 0x00F8: spelt = QStringLiteral("o"); break;  // ø
        case 0x00F0: spelt = QStringLiteral("d"); break;  // ð
        case 0x00FE: spelt = QStringLiteral("th"); break; // þ
        default: spelt = QString(baseLetter(c));
        }
        QByteArray primary;
        for (QChar s : spelt) {
            if (s >= QLatin1Char('a') && s <= QLatin1Char('z'))
                primary.append(char(firstLetter + (s.unicode() - 'a')));
            else if (s >= QLatin1Char('0') && s <= QLatin1Char('9'))
                primary.append(char(firstDigit + (s.unicode() - '0')));
        }
        if (primary.isEmpty())
            primary.append(char(nextSign++));
        w.primary[b] = primary;
    }
    return w;
}

const Weights &weights()
{
    static const Weights w = makeWeights();
    return w;
}

} // namespace

QByteArray sortKey(QStringView text)
{
    const Weights &w = weights();
    QByteArray bytes;
    if (auto encoded = platform::toCp1252(text)) {
        bytes = std::move(*encoded);
    } else {
        // a text the code page cannot hold sorts by what it can
        for (QChar c : text)
            if (auto one = platform::toCp1252(QStringView(&c, 1)))
                bytes.append(*one);
    }
    QByteArray key;
    key.reserve(bytes.size() * 2 + 1);
    for (char b : std::as_const(bytes))
        key.append(w.primary[static_cast<unsigned char>(b)]);
    key.append('\0');
    for (char b : std::as_const(bytes))
        key.append(char(w.secondary[static_cast<unsigned char>(b)]));
    return key;
}

void sortWords(QStringList &words)
{
    QList<QByteArray> keys;
    keys.reserve(words.size());
    for (const QString &word : std::as_const(words))
        keys.append(sortKey(word));
    QList<qsizetype> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    QStringList sorted;
    sorted.reserve(words.size());
    for (qsizetype i : std::as_const(order))
        sorted.append(words[i]);
    words = std::move(sorted);
}

} // namespace dictionary
