#include "accessories/alphabet.h"

namespace accessories {
namespace {

// The single letters in the order they are tried.
struct Letter
{
    char letter;
    const char *code;
};
constexpr std::array<Letter, 26> letters{{
    {'A', "p19"}, {'B', "c31"}, {'C', "n38"}, {'D', "c18"}, {'E', "g03"}, {'F', "f21"}, {'G', "f22"},
    {'H', "h19"}, {'I', "p34"}, {'Y', "p34"}, {'K', "n38"}, {'L', "d06"}, {'M', "e16"}, {'N', "h11"},
    {'O', "n13"}, {'P', "i27"}, {'Q', "h05"}, {'R', "b47"}, {'S', "l35"}, {'T', "o19"}, {'U', "e44"},
    {'V', "e44"}, {'W', "e44"}, {'J', "f22"}, {'Z', "h49"}, {'X', "l46"},
}};

// A rule that looks at the characters starting at the position.
struct Rule
{
    std::array<const char *, 3> pieces; // the texts it matches, null past the last
    const char *code;
    int consumed;
};
constexpr std::array<Rule, 4> rules{{
    {{"SCI", "SCE", nullptr}, "h15", 2}, // the vowel is looked at next
    {{"SH", nullptr, nullptr}, "h15", 2},
    {{"CI", "CE", nullptr}, "n20", 1},
    {{"GH", "GU", "GO"}, "o03", 1},
}};

// Accented letters keep their accent upper-cased and match no rule, so only
// a to z need upper-casing.
QString upperCased(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

} // namespace

ChartPlace chartPlace(int index)
{
    if (index < 21)
        return {index / 7, index % 7};
    static constexpr std::array<int, 6> lastRow{21, 26, 22, 23, 24, 25};
    for (int column = 0; column < int(lastRow.size()); ++column) {
        if (lastRow[column] == index)
            return {3, column};
    }
    return {3, 0};
}

QString convertName(const QString &name)
{
    const QString text = upperCased(name);
    QString codes;
    qsizetype at = 0;
    const qsizetype length = text.size();
    while (at < length) {
        int consumed = 1;
        bool matched = false;
        for (const Rule &rule : rules) {
            for (const char *piece : rule.pieces) {
                if (piece && QStringView(text).mid(at).startsWith(QLatin1String(piece))) {
                    codes += QLatin1String(rule.code);
                    consumed = rule.consumed;
                    matched = true;
                    break;
                }
            }
            if (matched)
                break;
        }
        if (!matched) {
            for (const Letter &l : letters) {
                if (text[at] == QLatin1Char(l.letter)) {
                    codes += QLatin1String(l.code);
                    break;
                }
            }
        }
        at += consumed;
    }
    return codes;
}

} // namespace accessories
