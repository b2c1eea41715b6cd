#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

namespace dictionary {

class Dictionary;

// The test of one scan: whether an entry's codici are a hit for the sign line
// under the search mode. Codes compare as raw bytes: Windows-1252 gives each
// byte its own character, so equal bytes are equal texts.
class HitRule
{
public:
    // Nothing in mode 6 when the line holds no "p47". Modes other than 1, 4, 5
    // and 6 are the similar scan.
    static std::optional<HitRule> forLine(uint8_t mode, const QString &line);

    // The first hit at entry `from` or after it, in file order; d.size() when there is none.
    qsizetype nextHit(const Dictionary &d, qsizetype from) const;

private:
    enum class Kind { Equal, Contains, Begins, Ends, Missing };

    Kind m_kind = Kind::Contains;
    // false: the line holds a character no entry of the file can hold
    bool m_possible = true;
    QByteArray m_line;   // the whole line, or in mode 6 the part before the first p47
    QByteArray m_suffix; // mode 6: the part after it
};

} // namespace dictionary
