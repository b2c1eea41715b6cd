#pragma once
#include <QChar>
#include <QString>

namespace keyboard {

// The 14 sign groups a to i and l to p, numbered 1 to 14.
constexpr int firstGroup = 1;
constexpr int lastGroup = 14;
constexpr int keyCount = 53;

// The letter the letter box shows for a group: A to I, then L to P.
QChar boxLetter(int gruppo);
// The group's letter in sign codes, lower case.
QChar codeLetter(int gruppo);
// The code of key k (0 to 52): the code letter, then k + 1 in two digits.
QString keyCode(int gruppo, int key);

} // namespace keyboard
