#include "dictionary/hitrule.h"

#include "platform/cp1252.h"
#include "shared/modulo1.h"

namespace dictionary {

std::optional<HitRule> HitRule::forLine(uint8_t mode, const QString &line)
{
    HitRule rule;
    QString first = line;
    switch (mode) {
    case shared::terminepresente:
        rule.m_kind = Kind::Equal;
        break;
    case shared::iniziaper:
        rule.m_kind = Kind::Begins;
        break;
    case shared::finisceper:
        rule.m_kind = Kind::Ends;
        break;
    case shared::geroglificomancante: {
        const qsizetype at = line.indexOf(shared::segnomancante);
        if (at < 0)
            return std::nullopt;
        rule.m_kind = Kind::Missing;
        first = line.left(at);
        const auto suffix = platform::toCp1252(QStringView(line).mid(at + shared::segnomancante.size()));
        rule.m_possible = suffix.has_value();
        rule.m_suffix = suffix.value_or(QByteArray());
        break;
    }
    default:
        rule.m_kind = Kind::Contains;
    }
    const auto bytes = platform::toCp1252(first);
    rule.m_possible = rule.m_possible && bytes.has_value();
    rule.m_line = bytes.value_or(QByteArray());
    return rule;
}

bool HitRule::matches(QByteArrayView codici) const
{
    if (!m_possible)
        return false;
    switch (m_kind) {
    case Kind::Equal:
        return codici == m_line;
    case Kind::Contains:
        return codici.indexOf(m_line) >= 0;
    case Kind::Begins:
        return codici.startsWith(m_line);
    case Kind::Ends:
        return codici.endsWith(m_line);
    case Kind::Missing:
        return codici.startsWith(m_line) && codici.endsWith(m_suffix);
    }
    return false;
}

} // namespace dictionary
