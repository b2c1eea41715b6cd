/*
 * Turns short text rows into dictionary entries and entries into the bytes of dizio.txt, and sets
 * up a sign folder so that their codes can be drawn. The constructor selects that folder in the
 * shared block and writes the pictures; tests then drive the display and read its cells back as
 * lists of texts. twelve() pads expected lists to the length those readers return.
 */
#include "wordsrig.h"

#include "shared/fixedpaths.h"
#include "shared/textforms.h"

QList<Entry> entries(const QStringList &rows)
{
    QList<Entry> out;
    for (const QString &row : rows) {
        QStringList f = row.split(QLatin1Char('|'));
        // A short row such as "a01|x" gets empty third and fourth fields, which keeps the indexing
        // below in range; fields after the fourth are dropped.
        while (f.size() < 4)
            f << QString();
        out.append({f[0], f[1], f[2], f[3]});
    }
    return out;
}

QStringList twelve(QStringList cells)
{
    while (cells.size() < signline::Display::cells)
        cells << QString();
    return cells;
}

QByteArray dizioBytes(const QList<Entry> &entries)
{
    QByteArray bytes;
    for (const Entry &e : entries)
        for (const QString &field : {e.codici, e.significato, e.traslitterazione, e.note})
            bytes += shared::rigavirgolettata(field).value();
    return bytes;
}

WordsRig::WordsRig()
{
    m.dirgeroglifici = shared::paths::defaultSignFolder;
    QStringList codes;
    for (int i = 1; i <= 20; ++i)
        codes << QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'));
    codes << QStringLiteral("b05");
    pictures(codes);
}

void WordsRig::pictures(const QStringList &codes) const
{
    for (const QString &code : codes)
        install.writeSign(QStringLiteral("GR"), code);
}

QStringList WordsRig::cellCodes() const
{
    QStringList out;
    for (int i = 0; i < signline::Display::cells; ++i)
        out << (display.hasPicture(i) ? display.cell(i).code : QString());
    return out;
}

QStringList WordsRig::cellTooltips() const
{
    QStringList out;
    for (int i = 0; i < signline::Display::cells; ++i)
        out << display.cell(i).tooltip;
    return out;
}

QString signs(int n, int from)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += QStringLiteral("a%1").arg(from + i, 2, 10, QLatin1Char('0'));
    return out;
}

QStringList codes(const QString &line)
{
    QStringList out;
    // A code is three characters: "a01b02" gives a01 and b02.
    for (qsizetype i = 0; i < line.size(); i += 3)
        out << line.mid(i, 3);
    return out;
}
