/*
 * Reads the four source files and checks them into one DemoSources. The sign table is parsed first
 * because the dictionary, the cards and the personal card name their signs by Gardiner number and
 * are turned into codes through it. Reading stops at the first fault, with its text in `error` and
 * nothing returned, so a caller never sees half-filled sources.
 */
#include "demosources.h"

#include "sourcelines.h"

#include <QFile>

#include <utility>

namespace demo {
namespace {

// The message in checkCard spells out "1 to 48", so it has to change together with this number.
constexpr int cardCapacity = 48;

// An empty file is not a failure here: it comes back as an empty array, and the parsers decide
// what that means.
std::optional<QByteArray> readSource(const QString &folder, const QString &name, QString *error)
{
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// Gardiner numbers separated by blanks, as one string of codes.
std::optional<QString> spell(const SignTable &signs, const QString &gardiner, QString *missing)
{
    QString codes;
    for (const QString &number : gardiner.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString code = signs.codeOf(number);
        // `missing` names the first number without a code; the codes gathered until then are
        // dropped.
        if (code.isEmpty()) {
            *missing = number;
            return std::nullopt;
        }
        codes += code;
    }
    return codes;
}

bool readDictionary(const SignTable &signs, QByteArrayView text, QList<Entry> *entries, QString *error)
{
    for (const SourceLine &line : sourceLines(text)) {
        const auto fail = [&](const QString &why) {
            *error = QStringLiteral("dizio.tsv line %1: %2").arg(line.number).arg(why);
            return false;
        };
        if (line.fields.size() != 4)
            return fail(QStringLiteral("four fields expected"));
        QString missing;
        const auto codici = spell(signs, line.fields[0], &missing);
        // A field of blanks alone spells to an empty text, not to nullopt, so both cases are
        // tested.
        if (!codici || codici->isEmpty())
            return fail(QStringLiteral("no picture for sign ") + missing);
        if (line.fields[1].isEmpty())
            return fail(QStringLiteral("empty meaning"));
        for (const QString &field : line.fields)
            if (field.contains(QLatin1Char('"')))
                return fail(QStringLiteral("a double quote cannot be read back"));
        // Compared after spelling, so the same numbers with one blank or two between them count as
        // the same entry. as_const keeps the loop from detaching the list.
        for (const Entry &entry : std::as_const(*entries))
            if (entry.codici == *codici)
                return fail(QStringLiteral("the same signs stand in an earlier entry"));
        entries->append({*codici, line.fields[1], line.fields[2], line.fields[3]});
    }
    return true;
}

bool checkCard(const Card &card, int lineNumber, const QString &source, QString *error)
{
    if (card.codes.isEmpty() || card.codes.size() > cardCapacity) {
        *error = QStringLiteral("%1 line %2: card %3 holds %4 signs, not 1 to 48")
                     .arg(source).arg(lineNumber).arg(card.name).arg(card.codes.size());
        return false;
    }
    return true;
}

bool readCards(const SignTable &signs, QByteArrayView text, QList<Card> *cards, QString *error)
{
    for (const SourceLine &line : sourceLines(text)) {
        if (line.fields.size() != 2) {
            *error = QStringLiteral("cards.tsv line %1: two fields expected").arg(line.number);
            return false;
        }
        Card card{line.fields[0], {}};
        for (const QString &range : line.fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList ends = range.split(QLatin1Char('-'));
            // A number without a dash gives one part, first and last at once, so "A1" is a range
            // from A1 to itself; "A1-A3-A5" has three parts and is refused. Ranges are appended as
            // written, which sets the button order.
            const auto codes = ends.size() <= 2 ? signs.codesBetween(ends.first(), ends.last()) : std::nullopt;
            if (!codes) {
                *error = QStringLiteral("cards.tsv line %1: bad range %2").arg(line.number).arg(range);
                return false;
            }
            card.codes += *codes;
        }
        if (!checkCard(card, line.number, QStringLiteral("cards.tsv"), error))
            return false;
        cards->append(card);
    }
    return true;
}

bool readPersonal(const SignTable &signs, QByteArrayView text, Card *card, QString *error)
{
    const QList<SourceLine> lines = sourceLines(text);
    if (lines.size() != 1 || lines.first().fields.size() != 2) {
        *error = QStringLiteral("personal.tsv: one line of two fields expected");
        return false;
    }
    const SourceLine &line = lines.first();
    card->name = line.fields[0];
    // No ranges here: the text between two blanks goes to codeOf() whole, dash and all.
    for (const QString &number : line.fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString code = signs.codeOf(number);
        if (code.isEmpty()) {
            *error = QStringLiteral("personal.tsv: no picture for sign ") + number;
            return false;
        }
        card->codes.append(code);
    }
    return checkCard(*card, line.number, QStringLiteral("personal.tsv"), error);
}

} // namespace

std::optional<DemoSources> readSources(const QString &folder, QString *error)
{
    const auto signText = readSource(folder, QStringLiteral("signs.tsv"), error);
    // Each read waits for the one before it, so `error` keeps the text of the first failure and a
    // value in personalText proves that all four were read.
    const auto dictionaryText = signText ? readSource(folder, QStringLiteral("dizio.tsv"), error) : std::nullopt;
    const auto cardText = dictionaryText ? readSource(folder, QStringLiteral("cards.tsv"), error) : std::nullopt;
    const auto personalText = cardText ? readSource(folder, QStringLiteral("personal.tsv"), error) : std::nullopt;
    if (!personalText)
        return std::nullopt;
    auto signs = SignTable::parse(*signText, error);
    if (!signs)
        return std::nullopt;
    DemoSources sources{*signs, {}, {}, {}};
    if (!readDictionary(sources.signs, *dictionaryText, &sources.dictionary, error)
        || !readCards(sources.signs, *cardText, &sources.cards, error)
        || !readPersonal(sources.signs, *personalText, &sources.personal, error))
        return std::nullopt;
    return sources;
}

} // namespace demo
