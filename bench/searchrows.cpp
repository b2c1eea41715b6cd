// The rows of the dictionary store and of the search of the sign line.
#include "benchrows.h"

#include "benchactions.h"
#include "dictionary/search.h"
#include "syntheticdictionary.h"

namespace {

// The timed part of the search rows. Building the search object is included in the time; the mode
// and the line were put into the context by the row's preparation.
void runSearch(BenchContext &c)
{
    NoAttachedPicture window;
    dictionary::Search search(c.m, c.display, c.dialogs, c.store, window);
    search.Command12_Click();
}

// The lambda holds mode and line by value because it runs long after this function has returned.
BenchRow searchRow(const QString &name, uint8_t mode, const QString &line)
{
    return {name, runSearch,
            [mode, line](BenchContext &c) {
                c.store.read(); // warm
                c.m.modoricerca = mode;
                c.m.lineadisplay = line;
            },
            actionTargets};
}

// The search that follows an insertion made through the same store.
BenchRow afterInsertionRow()
{
    return {QStringLiteral("search 1 after one insertion"), runSearch,
            [](BenchContext &c) {
                c.store.read();
                // The insertion goes through the context's store, so the timed search meets a
                // store that was read and then changed, not a freshly loaded one.
                insertNewEntry(c.m, c.store, c.dialogs);
                // Boxes answered during the untimed insertion would otherwise be reported as the
                // search's own.
                c.dialogs.boxes = 0;
                c.m.modoricerca = shared::terminepresente;
                // Set after the insertion, which leaves its own four signs in lineadisplay.
                c.m.lineadisplay = synthetic::equalLine;
            },
            actionTargets, true};
}

} // namespace

void addSearchRows(BenchTable &table)
{
    table.add({QStringLiteral("first read + parse"),
               [](BenchContext &c) { c.store.read(); }, // the context's store has read nothing yet
               {}, parseTargets});
    table.add(searchRow(QStringLiteral("search 1 Termine presente"), 1, synthetic::equalLine));
    table.add(searchRow(QStringLiteral("search 3 Cerca simile"), 3, synthetic::similarLine));
    table.add(searchRow(QStringLiteral("search 4 Inizia per"), 4, synthetic::beginsLine));
    table.add(searchRow(QStringLiteral("search 5 Finisce per"), 5, synthetic::endsLine));
    table.add(searchRow(QStringLiteral("search 6 Geroglifico mancante"), 6, synthetic::missingSignLine));
    table.add(afterInsertionRow());
}
