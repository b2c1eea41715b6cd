// nemtaro_bench [entries...]: times the dictionary's user actions on synthetic
// dictionaries of 10,000, 100,000 and 1,000,000 entries, or of the sizes given,
// and a tab change of the sign cards.
#include "benchrows.h"
#include "memoryrun.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    // pictures are decoded as in the program; no window is shown
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], memoryRunArgument) == 0)
        return memoryRunChild();
    BenchTable table;
    addSearchRows(table);
    addWordsRows(table);
    addCardsRows(table);
    addFavouritesRows(table);
    // sizes given on the command line replace the three
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        if (const int n = QByteArray(argv[i]).toInt(); n > 0)
            sizes.push_back(n);
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};
    return table.run(sizes) == 0 ? 0 : 1;
}
