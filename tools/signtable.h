#pragma once
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace demo {

// One sign picture of the demo install: its code, the font character it is
// drawn from (0 for the missing sign, which has none) and its Gardiner number.
struct Sign
{
    QString code;
    char32_t codepoint = 0;
    QString gardiner;
};

// The sign map of signs.tsv, in code order.
class SignTable
{
public:
    // Nothing, with the reason in `error`, when the text is not a valid map.
    static std::optional<SignTable> parse(QByteArrayView utf8, QString *error);

    const QList<Sign> &signs() const { return m_signs; }
    // The code of a Gardiner number, empty when no picture carries it.
    QString codeOf(const QString &gardiner) const { return m_codeOf.value(gardiner); }
    // The font character of a Gardiner number, 0 when no picture carries it.
    char32_t codepointOf(const QString &gardiner) const { return m_codepointOf.value(gardiner); }
    // The codes whose signs lie from `first` to `last` in Gardiner order,
    // in code order; nothing when either end is not in the map.
    std::optional<QStringList> codesBetween(const QString &first, const QString &last) const;

private:
    QList<Sign> m_signs;
    QHash<QString, QString> m_codeOf;
    QHash<QString, char32_t> m_codepointOf;
};

} // namespace demo
