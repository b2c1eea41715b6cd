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

// A facilitated step on a fresh bar over the line the context holds.
void facilitatedStep(BenchContext &c, const std::function<void(favourites::Facilitated &, favourites::Bar &)> &step)
{
    shared::SearchMenu menu;
    signline::SignLine line(c.m, c.display, menu, c.dialogs);
    favourites::Bar bar;
    favourites::Facilitated facilitated(c.m, bar, c.dialogs, c.store,
                                        [&line](QString &code, int16_t &pos) { line.inserisci(code, pos); });
    step(facilitated, bar);
}

void warmFacilitated(BenchContext &c)
{
    c.store.read();
    c.m.inserimentofacilitato = true;
}

} // namespace

void addFavouritesRows(BenchTable &table)
{
    // a common sign: eight different followers turn up early in the file
    table.add({QStringLiteral("facilitated key press"),
               [](BenchContext &c) {
                   facilitatedStep(c, [&c](favourites::Facilitated &facilitated, favourites::Bar &) {
                       c.m.codicecorrente = QStringLiteral("a05");
                       facilitated.step(c.m.codicecorrente, c.m.posinserimento);
                   });
               },
               warmFacilitated, scanTargets});
    // n20 then the suggestion h49: one entry goes on from n20h49, so the scan runs to the end
    table.add({QStringLiteral("suggestion click, scan to the end"),
               [](BenchContext &c) {
                   facilitatedStep(c, [&c](favourites::Facilitated &facilitated, favourites::Bar &bar) {
                       c.m.codicecorrente = QStringLiteral("n20");
                       bar.Cmd[0].value = QStringLiteral("h49");
                       facilitated.suggestionClick(0);
                   });
               },
               warmFacilitated, scanTargets});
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
