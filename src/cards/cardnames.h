#pragma once
#include <QString>
#include <array>
#include <optional>

namespace cards {

// The 26 tabs of Form6, numbered from 1 as the tab strip counts them. Tabs 1
// to 25 are the built-in cards, named after their captions; tab 26 shows the
// current personal card and is known by its index, never by its caption.
constexpr int tabCount = 26;
constexpr int personalTab = 26;
extern const std::array<QString, tabCount> tabCaptions;
inline const QString personalCaption = QStringLiteral("personale");

// The card file of a card name, as a Windows path in the card folder; nothing
// for a name that is no plain file name there: one holding * : . / \ ? < > |
// " or a control character, or empty. Such a name never reaches the disk.
std::optional<QString> cardFile(const QString &name);

// Whether a name may be a personal card: a card file name (above) that the
// field reading gives back as it is (no comma, no blank at either end), that Windows-1252 can hold, and that is, whatever its letter
// case, neither a built-in card nor speciale or schedepref.
bool isPersonalCardName(const QString &name);

} // namespace cards
