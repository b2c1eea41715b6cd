/*
 * Looks up a key by reading and parsing the whole export on each open, so a key is a snapshot and
 * later changes to the file show only in a new open. The text is decoded, continued lines are
 * joined and the header is checked; then the sections are walked. Inside the wanted section, names
 * go through quoted and data through value, which turns it into the bytes the registry would
 * return.
 */
#include "platform/registry.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <QStringList>

namespace platform {
namespace {

// The 32- and 64-bit views a reader may name beside KEY_READ.
constexpr uint32_t viewFlags = 0x0100 | 0x0200;

QString rootName(RegRoot root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS: return QStringLiteral("HKEY_USERS");
    case HKEY_CURRENT_CONFIG: return QStringLiteral("HKEY_CURRENT_CONFIG");
    }
    return {};
}

// The lines of the export, a line ending in "\" joined with the next one
// (long hex values are written so).
QStringList logicalLines(const QString &text)
{
    QStringList lines;
    QString pending;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The indent of a continuation line must go before joining: "hex:01,\" followed by "  02"
        // becomes "hex:01,02".
        if (!pending.isEmpty())
            line = pending + line.trimmed();
        pending.clear();
        // A line that opens like a section header is never continued, so a trailing backslash
        // there cannot swallow the line below it.
        if (line.endsWith(QLatin1Char('\\')) && !line.trimmed().startsWith(QLatin1Char('['))) {
            pending = line.chopped(1);
            continue;
        }
        lines.append(line);
    }
    // A text that ends right after a continued line still yields what was gathered.
    if (!pending.isEmpty())
        lines.append(pending);
    return lines;
}

// A quoted text of the export from `pos` (at its opening quote); "\\" and
// "\"" stand for \ and ". Moves `pos` past the closing quote.
std::optional<QString> quoted(const QString &line, qsizetype &pos)
{
    QString text;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            pos = i + 1;
            return text;
        }
        // The backslash is dropped and the next character taken as it stands, so an escaped quote
        // does not end the text.
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            text += line[++i];
        else
            text += c;
    }
    // Without a closing quote there is no text, and pos stays where it was.
    return std::nullopt;
}

std::optional<QByteArray> hexBytes(QStringView list)
{
    QByteArray bytes;
    for (const QStringView part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint byte = part.trimmed().toUInt(&ok, 16);
        // One bad part rejects the whole list, while an empty list gives an empty value, not a
        // failure.
        if (!ok || byte > 0xFF)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

std::optional<RegValue> value(QStringView data)
{
    if (data.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        const QString line = data.toString();
        const auto text = quoted(line, pos);
        const auto bytes = text ? toCp1252(*text) : std::nullopt;
        // Fails on an unclosed quote, on a character outside Windows-1252, and on anything but
        // blanks after the closing quote.
        if (!bytes || !line.mid(pos).trimmed().isEmpty())
            return std::nullopt;
        return RegValue{REG_SZ, *bytes + '\0'};
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QStringView digits = data.mid(6).trimmed();
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 8)
            return std::nullopt;
        QByteArray bytes(4, '\0');
        // Low byte first: dword:0000abcd is stored as CD AB 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[i] = char((number >> (8 * i)) & 0xFF);
        return RegValue{REG_DWORD, bytes};
    }
    if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        const qsizetype colon = data.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        // The text between "hex" and the colon: nothing for "hex:", which stays REG_BINARY, and
        // "(2)" for "hex(2):", which gives kind 2, REG_EXPAND_SZ. The bytes are kept as listed,
        // with no NUL added.
        const QStringView kindText = data.mid(3, colon - 3);
        uint32_t kind = REG_BINARY;
        if (!kindText.isEmpty()) {
            bool ok = false;
            if (!kindText.startsWith(QLatin1Char('(')) || !kindText.endsWith(QLatin1Char(')')))
                return std::nullopt;
            kind = kindText.mid(1, kindText.size() - 2).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
        }
        const auto bytes = hexBytes(data.mid(colon + 1));
        if (!bytes)
            return std::nullopt;
        return RegValue{kind, *bytes};
    }
    return std::nullopt;
}

} // namespace

std::optional<RegValue> RegKey::query(const QString &name) const
{
    // The folding must be the same as in open, where the values are inserted.
    const auto found = m_values.constFind(name.toCaseFolded());
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<RegKey> RegistryFile::open(RegRoot root, const QString &path, uint32_t access) const
{
    // Any bit outside KEY_READ and the view flags is refused, as with KEY_ALL_ACCESS; fewer bits
    // than KEY_READ pass. A root that rootName does not know is refused too.
    if ((access & ~(KEY_READ | viewFlags)) != 0 || rootName(root).isEmpty())
        return std::nullopt;
    const auto bytes = readWhole(m_path);
    if (!bytes)
        return std::nullopt;
    const QStringList lines = logicalLines(fromCp1252(*bytes));
    qsizetype first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    if (first == lines.size() || lines[first].trimmed() != QLatin1String("REGEDIT4"))
        return std::nullopt;

    QString wanted = rootName(root);
    const QString sub = QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Rebuilding from the parts drops doubled and trailing separators: "a/b\" under
    // HKEY_CURRENT_USER becomes "hkey_current_user\a\b" once folded. An empty path names the root
    // itself.
    for (const QString &part : sub.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        wanted += QLatin1Char('\\') + part;
    wanted = wanted.toCaseFolded();

    // a key is there when a section names it or one of its subkeys
    bool found = false;
    bool inKey = false;
    RegKey key;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString section = line.mid(1, line.size() - 2).trimmed().toCaseFolded();
            inKey = section == wanted;
            // The added backslash keeps "...\ab" from counting as a subkey of "...\a". A key found
            // only through a subkey opens without values.
            found = found || inKey || section.startsWith(wanted + QLatin1Char('\\'));
            continue;
        }
        if (!inKey)
            continue;
        // a line that is no value is passed over, as the registry editor does
        QString name;
        qsizetype pos = 0;
        // The name stays empty for "@", which is how query finds the default value.
        if (line.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else if (line.startsWith(QLatin1Char('"'))) {
            const auto quotedName = quoted(line, pos);
            if (!quotedName)
                continue;
            name = *quotedName;
        } else {
            continue;
        }
        const QString rest = line.mid(pos).trimmed();
        if (!rest.startsWith(QLatin1Char('=')))
            continue;
        // A later line for the same name replaces the earlier value, even from a repeated section;
        // data that cannot be read leaves the earlier value in place.
        if (const auto read = value(QStringView(rest).mid(1).trimmed()))
            key.m_values.insert(name.toCaseFolded(), *read);
    }
    if (!found)
        return std::nullopt;
    return key;
}

} // namespace platform
