#include "dictionary/uppercase.h"

#include "platform/cp1252.h"

namespace dictionary {
namespace {

bool inCodePage(QChar c)
{
    return platform::firstUnencodable(QStringView(&c, 1)) < 0;
}

QChar upper(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 0x20) : c;
    const QChar u = c.toUpper();
    // a capital the code page has no place for (that of µ) keeps the small letter
    if (u != c && inCodePage(c) && !inCodePage(u))
        return c;
    return u;
}

} // namespace

QString maiuscolo(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = upper(text[i]);
    return out;
}

bool sameUpper(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

} // namespace dictionary
