/*
 * Builds the dictionary in memory as text, entry by entry, from one random generator with a fixed
 * seed, so a given size yields the same bytes on each run and timings can be compared. Signs are
 * drawn from the code list and texts from a small word list; at four places known entries replace
 * the random signs, to give the searches something to find.
 */
#include "syntheticdictionary.h"

#include "shared/textforms.h"

#include <QRandomGenerator>

namespace synthetic {
namespace {

const char *const words[] = {
    "casa", "sole", "acqua", "pane", "vita", "luna", "re", "regina", "dio", "tempio", "fiume", "campo",
    "scriba", "offerta", "città", "porta", "cielo", "terra", "nome", "figlio", "padre", "madre", "grande",
    "bello", "forte", "vivere", "andare", "vedere", "dire", "fare", "eterno", "oro", "pietra", "barca",
};

// Gives between 1 and most words, repeats allowed; most must be positive.
QString randomWords(QRandomGenerator &random, int most)
{
    QStringList out;
    const int count = 1 + random.bounded(most);
    for (int i = 0; i < count; ++i)
        out << QString::fromUtf8(words[random.bounded(int(std::size(words)))]);
    return out.join(QLatin1Char(' '));
}

QString randomLetters(QRandomGenerator &random, int length)
{
    QString out;
    for (int i = 0; i < length; ++i)
        out += QChar(u'a' + random.bounded(26));
    return out;
}

// Weights the word lengths: of 100 rolls, 10 give one sign, 25 two, 30 three, 20 four, 10 five,
// and the last 5 give six to eight.
int signCount(QRandomGenerator &random)
{
    const int roll = random.bounded(100);
    if (roll < 10)
        return 1;
    if (roll < 35)
        return 2;
    if (roll < 65)
        return 3;
    if (roll < 85)
        return 4;
    if (roll < 95)
        return 5;
    return 6 + random.bounded(3);
}

// The order of the fields is the order in the file, and an empty note is still written as a field.
void appendEntry(QByteArray &out, const QString &codici, const QString &significato, const QString &traslitterazione,
                 const QString &note)
{
    for (const QString &f : {codici, significato, traslitterazione, note})
        out += *shared::rigavirgolettata(f);
}

} // namespace

QStringList signCodes()
{
    QStringList out;
    // Fourteen letters, without j and k, times 53 keys make the 742 codes. Each has three
    // characters, as the key is padded to two digits.
    for (const char group : QByteArrayView("abcdefghilmnop"))
        for (int key = 1; key <= 53; ++key)
            out << QStringLiteral("%1%2").arg(QLatin1Char(group)).arg(key, 2, 10, QLatin1Char('0'));
    return out;
}

QByteArray dictionary(int entries)
{
    QRandomGenerator random(1234);
    const QStringList codes = signCodes();
    const QStringList planted{"n20h49", "a05n20h49b07", "d14n20h49b33", "n20h49c11"};
    QByteArray out;
    out.reserve(qsizetype(entries) * 64);
    for (int i = 0; i < entries; ++i) {
        QString codici;
        // one planted entry in each fifth of the file
        const int step = entries / int(planted.size() + 1);
        // With 10,000 entries the step is 2,000, so entries 2,000, 4,000, 6,000 and 8,000 are
        // planted. The last test stops a multiple of the step beyond the fourth from indexing past
        // the list.
        if (i > 0 && i % step == 0 && i / step <= planted.size()) {
            codici = planted[i / step - 1];
        } else {
            for (int s = signCount(random); s > 0; --s)
                codici += codes[random.bounded(int(codes.size()))];
        }
        const QString note = random.bounded(10) < 3 ? randomWords(random, 4) : QString();
        appendEntry(out, codici, randomWords(random, 3), randomLetters(random, 3 + random.bounded(6)), note);
    }
    return out;
}

} // namespace synthetic
