// The rows of the word split, the Italian search, the entry count and the insertion.
#include "benchrows.h"

#include "benchactions.h"
#include "dictionary/entrycount.h"
#include "dictionary/italiansearch.h"
#include "dictionary/translatedwords.h"
#include "dictionary/wordsplit.h"
#include "longline.h"

namespace {

// The input box of "Ricerca specifica" answered with a word that no meaning holds.
struct SpecificWord : AcceptAllDialogs
{
    // Counts the box as the base class does, but ignores the default text, which would leave the
    // search without a word to look for.
    std::optional<QString> input(const QString &, const QString &, const QString &) override
    {
        ++boxes;
        return QStringLiteral("piramide");
    }
};

// Reads the dictionary ahead of the timer, so that the rows prepared with it measure the action
// and not the first parse.
void warm(BenchContext &c)
{
    c.store.read();
}

} // namespace

void addWordsRows(BenchTable &table)
{
    table.add({QStringLiteral("word split of 254 signs"),
               [](BenchContext &c) {
                   // The helper objects are made inside the timed part, so their construction
                   // counts towards the figure.
                   dictionary::TranslatedWords words(c.dialogs);
                   dictionary::WordSplit split(c.m, c.display, c.store, c.dialogs, words);
                   split.traduzione();
               },
               [](BenchContext &c) {
                   warm(c);
                   // lineadisplay is the input of the split. It is built here because drawing 254
                   // random signs is no part of the action.
                   c.m.lineadisplay = longLine();
               },
               actionTargets});
    table.add({QStringLiteral("Italian word list"),
               [](BenchContext &c) {
                   dictionary::ItalianSearch search(c.m, c.display, c.store, c.dialogs);
                   search.start();
               },
               warm, actionTargets});
    table.add({QStringLiteral("Ricerca specifica to the end"),
               [](BenchContext &c) {
                   SpecificWord dialogs;
                   dictionary::ItalianSearch search(c.m, c.display, c.store, dialogs);
                   search.Command3_Click();
                   // The search talks to its own dialogs, while the table reads the count from the
                   // context, so it is copied over; without this the row would report no boxes.
                   c.dialogs.boxes = dialogs.boxes;
               },
               warm, actionTargets});
    table.add({QStringLiteral("entry count"),
               [](BenchContext &c) { dictionary::EntryCount(c.m, c.store, c.dialogs).codice_Click(); },
               warm, actionTargets});
    // The final true has dizio.txt restored after each run, so that each insertion starts from the
    // same file and the rows that follow see the original entries.
    table.add({QStringLiteral("one insertion"),
               [](BenchContext &c) { insertNewEntry(c.m, c.store, c.dialogs); }, warm, actionTargets, true});
}
