#pragma once
#include <QString>
#include <array>

namespace accessories {

// One sign of the alphabet chart: the letters its label shows and its code.
struct ChartSign
{
    const char *letters;
    const char *code;
};

// The chart's 27 signs, by button index.
inline constexpr std::array<ChartSign, 27> alphabetChart{{
    {"A", "p19"},  {"A", "c09"},  {"B", "c31"}, {"CH", "d48"}, {"D", "c18"},  {"DJ", "f22"}, {"E", "g03"},
    {"F", "f21"},  {"G", "o03"},  {"H", "h19"}, {"H", "n35"},  {"Y", "p34"},  {"K", "n38"},  {"KH", "o46"},
    {"L", "d06"},  {"M", "e16"},  {"N", "h11"}, {"O", "n13"},  {"P", "i27"},  {"Q", "h05"},  {"R", "b47"},
    {"S", "l35"},  {"SH", "h15"}, {"T", "o19"}, {"TH", "n20"}, {"U", "e44"},  {"Z", "h49"},
}};

// Where button i stands in the chart: rows of 7, 7, 7 and 6, the last row
// holding 21, 26, 22, 23, 24, 25 from left to right.
struct ChartPlace
{
    int row;
    int column;
};
ChartPlace chartPlace(int index);

// The codes of a name in the chart's signs, by the letter rules of Italian
// pronunciation: SCI/SCE and SH give one sign, CI/CE the soft C, GH/GU/GO the
// hard G, every other letter its own sign, anything else nothing.
QString convertName(const QString &name);

} // namespace accessories
