/*
 * Cuts UTF-8 text into lines and tab-separated fields, counting lines from 1 before any are
 * skipped, so that an error message can name the true line; empty fields are kept.
 */
#include "sourcelines.h"

#include <QString>

namespace demo {

QList<SourceLine> sourceLines(QByteArrayView utf8)
{
    QList<SourceLine> lines;
    const QStringList texts = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    for (int i = 0; i < texts.size(); ++i) {
        QString text = texts[i];
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        lines.append({i + 1, text.split(QLatin1Char('\t'))});
    }
    return lines;
}

} // namespace demo
