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

// Primary weights: blanks and signs in code-page order, then digits, then the
// letters a to z; 0 pads a key that is shorter than another. The apostrophe
// and the hyphen have none: "l'acqua" sorts as "lacqua", "co-op" as "coop".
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
        if (primary.isEmpty() && c != QLatin1Char('\'') && c != QLatin1Char('-'))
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

// A text's first 24 primary weights, padded with zeros, so most comparisons
// never reach the buffer: a shorter key is whole here.
struct Item
{
    quint64 w[3];
    quint32 length;
    quint32 text;
};

constexpr size_t inItem = 24;

// The primary weights of the texts; the secondary weights, needed only
// between texts of equal primary weights, are taken from the texts when asked for.
class Keys
{
public:
    explicit Keys(const std::vector<QByteArrayView> &texts)
        : m_texts(texts)
        , w(weights())
    {
        m_items.resize(texts.size());
        m_tails.resize(texts.size());
        // local copies: the compiler need not read them again after each byte written
        std::array<unsigned char, 256> one, two, length;
        for (size_t b = 0; b < 256; ++b) {
            one[b] = w.primary[b][0];
            two[b] = w.primary[b][1];
            length[b] = w.primaryLength[b];
        }
        std::vector<unsigned char> key;
        for (size_t i = 0; i < texts.size(); ++i) {
            key.resize(2 * size_t(texts[i].size()) + inItem);
            unsigned char *const out = key.data();
            size_t at = 0;
            const auto *text = reinterpret_cast<const unsigned char *>(texts[i].data());
            for (qsizetype k = 0; k < texts[i].size(); ++k) {
                const unsigned char b = text[k];
                out[at] = one[b];
                out[at + 1] = two[b];
                at += length[b];
            }
            Item item{{0, 0, 0}, quint32(at), quint32(i)};
            for (size_t k = 0; k < inItem; ++k)
                item.w[k / 8] = (item.w[k / 8] << 8) | (k < at ? out[k] : 0);
            m_items[i] = item;
            // only a longer key keeps the rest of itself
            m_tails[i] = m_bytes.size();
            if (at > inItem)
                m_bytes.insert(m_bytes.end(), out + inItem, out + at);
        }
    }

    std::vector<Item> &items() { return m_items; }

    // -1, 0 or 1 as text a sorts before, with or after text b.
    int compare(const Item &a, const Item &b) const
    {
        for (int k = 0; k < 3; ++k)
            if (a.w[k] != b.w[k])
                return a.w[k] < b.w[k] ? -1 : 1;
        if (a.length > inItem && b.length > inItem) {
            const int c = std::memcmp(m_bytes.data() + m_tails[a.text], m_bytes.data() + m_tails[b.text],
                                      std::min(a.length, b.length) - inItem);
            if (c != 0)
                return c < 0 ? -1 : 1;
        }
        // equal so far: the shorter is a beginning of the longer one
        if (a.length != b.length)
            return a.length < b.length ? -1 : 1;
        // then the accents, the apostrophes and hyphens left out; then the text without them first
        const QByteArrayView ta = m_texts[a.text];
        const QByteArrayView tb = m_texts[b.text];
        const auto weighed = [this](QByteArrayView t, qsizetype k) {
            while (k < t.size() && w.primaryLength[static_cast<unsigned char>(t[k])] == 0)
                ++k;
            return k;
        };
        for (qsizetype ka = weighed(ta, 0), kb = weighed(tb, 0); ka < ta.size() && kb < tb.size();
             ka = weighed(ta, ka + 1), kb = weighed(tb, kb + 1)) {
            const unsigned char sa = w.secondary[static_cast<unsigned char>(ta[ka])];
            const unsigned char sb = w.secondary[static_cast<unsigned char>(tb[kb])];
            if (sa != sb)
                return sa < sb ? -1 : 1;
        }
        return ta.size() == tb.size() ? 0 : ta.size() < tb.size() ? -1 : 1;
    }

private:
    const std::vector<QByteArrayView> &m_texts;
    const Weights &w;
    std::vector<unsigned char> m_bytes; // the weights past the first 24 of each longer key
    std::vector<size_t> m_tails;
    std::vector<Item> m_items;
};

} // namespace

std::vector<quint32> sortRanks(const std::vector<QByteArrayView> &texts)
{
    Keys keys(texts);
    std::vector<Item> &items = keys.items();
    std::sort(items.begin(), items.end(), [&keys](const Item &a, const Item &b) {
        const int c = keys.compare(a, b);
        return c != 0 ? c < 0 : a.text < b.text;
    });
    // texts with equal keys (equal but for letter case) share a rank
    std::vector<quint32> rank(texts.size());
    quint32 r = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        if (k > 0 && keys.compare(items[k - 1], items[k]) != 0)
            ++r;
        rank[items[k].text] = r;
    }
    return rank;
}

} // namespace dictionary
