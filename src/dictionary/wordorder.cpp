#include "dictionary/wordorder.h"

#include "platform/cp1252.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>

namespace dictionary {
namespace {

// Primary weights: 0 ends the primary part of a key, then blanks and signs in
// code-page order, then digits, then the letters a to z.
constexpr unsigned char firstDigit = 0xB0;
constexpr unsigned char firstLetter = 0xC0;

struct Weights
{
    // letters stripped of accents, ligatures spelt out: one or two weights a byte
    std::array<std::array<unsigned char, 2>, 256> primary{};
    std::array<unsigned char, 256> primaryLength{};
    std::array<unsigned char, 256> secondary{}; // the lower-case byte: an accent sorts after its letter
};

QChar baseLetter(QChar c)
{
    const QString d = c.decomposition();
    if (!d.isEmpty() && c.decompositionTag() == QChar::Canonical)
        return d.at(0).toLower();
    return c.toLower();
}

QString spelt(QChar lower, QChar c)
{
    switch (lower.unicode()) {
    case 0x00E6: return QStringLiteral("ae"); // æ
    case 0x0153: return QStringLiteral("oe"); // œ
    case 0x00DF: return QStringLiteral("ss"); // ß
    case 0x00F8: return QStringLiteral("o");  // ø
    case 0x00F0: return QStringLiteral("d");  // ð
    case 0x00FE: return QStringLiteral("th"); // þ
    default: return QString(baseLetter(c));
    }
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
        w.secondary[size_t(b)] = static_cast<unsigned char>(lowerBytes ? lowerBytes->at(0) : byte);

        QByteArray primary;
        for (QChar s : spelt(lower, c)) {
            if (s >= QLatin1Char('a') && s <= QLatin1Char('z'))
                primary.append(char(firstLetter + (s.unicode() - 'a')));
            else if (s >= QLatin1Char('0') && s <= QLatin1Char('9'))
                primary.append(char(firstDigit + (s.unicode() - '0')));
        }
        if (primary.isEmpty())
            primary.append(char(nextSign++));
        w.primaryLength[size_t(b)] = static_cast<unsigned char>(primary.size());
        for (qsizetype k = 0; k < primary.size(); ++k)
            w.primary[size_t(b)][size_t(k)] = static_cast<unsigned char>(primary[k]);
    }
    return w;
}

const Weights &weights()
{
    static const Weights w = makeWeights();
    return w;
}

// A key's first 24 bytes, padded with zeros, so most comparisons never
// reach the buffer: a key no longer than that is whole here.
struct Item
{
    quint64 w[3];
    quint32 length;
    quint32 index;
};

constexpr size_t inItem = 24;

} // namespace

std::vector<qsizetype> sortedOrder(const std::vector<QByteArrayView> &texts)
{
    const Weights &w = weights();
    const size_t n = texts.size();
    // every key in one buffer: primary weights, 0, secondary weights
    size_t total = 0;
    for (QByteArrayView t : texts)
        total += 3 * size_t(t.size()) + 1;
    std::vector<unsigned char> keys(total);
    std::vector<size_t> starts(n + 1);
    std::vector<Item> items(n);
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        starts[i] = at;
        for (char c : texts[i]) {
            const auto b = static_cast<unsigned char>(c);
            keys[at++] = w.primary[b][0];
            if (w.primaryLength[b] > 1)
                keys[at++] = w.primary[b][1];
        }
        keys[at++] = 0;
        for (char c : texts[i])
            keys[at++] = w.secondary[static_cast<unsigned char>(c)];
        const size_t length = at - starts[i];
        Item item{{0, 0, 0}, quint32(length), quint32(i)};
        for (size_t k = 0; k < inItem; ++k)
            item.w[k / 8] = (item.w[k / 8] << 8) | (k < length ? keys[starts[i] + k] : 0);
        items[i] = item;
    }
    starts[n] = at;

    const unsigned char *data = keys.data();
    std::sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        for (int k = 0; k < 3; ++k)
            if (a.w[k] != b.w[k])
                return a.w[k] < b.w[k];
        if (a.length > inItem && b.length > inItem) {
            const int c = std::memcmp(data + starts[a.index] + inItem, data + starts[b.index] + inItem,
                                      std::min(a.length, b.length) - inItem);
            if (c != 0)
                return c < 0;
        }
        // equal so far: the shorter key is a beginning of the longer one
        if (a.length != b.length)
            return a.length < b.length;
        return a.index < b.index;
    });
    std::vector<qsizetype> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = items[i].index;
    return order;
}

} // namespace dictionary
