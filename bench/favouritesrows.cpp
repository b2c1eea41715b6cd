// The rows of the facilitated insertion and of the favourites pages.
#include "benchrows.h"

#include "favourites/bar.h"
#include "favourites/facilitated.h"
#include "favourites/pages.h"
#include "shared/maintexts.h"
#include "shared/searchmenu.h"
#include "signline/signline.h"
#include "syntheticdictionary.h"

#include <QDir>
#include <QFile>

namespace {

const std::vector<Target> scanTargets{{100000, Target().maxRatio, 10}, {1000000, Target().maxRatio, 100}};
const std::vector<Target> pageTargets{
    {10000, Target().maxRatio, 10}, {100000, Target().maxRatio, 10}, {1000000, Target().maxRatio, 10}};

// A key press with facilitated insertion: the sign goes on the line, then the
// dictionary is scanned for the signs that follow it.
BenchRow keyPressRow(const QString &name, const QString &word)
{
    return {name,
            [word](BenchContext &c) {
                shared::SearchMenu menu;
                signline::SignLine line(c.m, c.display, menu, c.dialogs);
                favourites::Bar bar;
                favourites::Facilitated facilitated(c.m, bar, c.dialogs, c.store,
                                                    [&line](QString &code, int16_t &pos) { line.inserisci(code, pos); });
                c.m.codicecorrente = word;
                facilitated.step(c.m.codicecorrente, c.m.posinserimento);
            },
            [](BenchContext &c) {
                c.store.read(); // warm
                c.m.inserimentofacilitato = true;
            },
            scanTargets};
}

} // namespace

void addFavouritesRows(BenchTable &table)
{
    // a common sign: eight different followers turn up early in the file
    table.add(keyPressRow(QStringLiteral("facilitated key press"), QStringLiteral("a05")));
    // one follower only: the scan runs to the end of the file
    table.add(keyPressRow(QStringLiteral("facilitated scan to the end"), synthetic::equalLine));
    table.add({QStringLiteral("page load"),
               [](BenchContext &c) {
                   favourites::Bar bar;
                   shared::MainTexts texts;
                   favourites::Pages pages(c.m, bar, texts, c.dialogs);
                   pages.prefins_Click();
               },
               [](BenchContext &c) {
                   // a page of eight favourites
                   QDir().mkpath(c.drive.host(QStringLiteral("prefe")));
                   QFile page(c.drive.host(QStringLiteral("prefe/pre1.prf")));
                   if (page.open(QIODevice::WriteOnly | QIODevice::Truncate))
                       for (const QString &code : synthetic::signCodes().mid(100, 8))
                           page.write("C:\\Programmi\\Sabrel\\GR\\" + code.toLatin1() + ".gif\r\n");
               },
               pageTargets});
}
