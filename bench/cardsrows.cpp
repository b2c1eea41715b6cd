// The row of the sign cards: a tab change on the demo install's full card.
#include "benchrows.h"

#include "cards/signcards.h"
#include "shared/maintexts.h"

#ifndef NEMTARO_DEMO_TEMPLATE
#define NEMTARO_DEMO_TEMPLATE ""
#endif

namespace {

// Costruzioni, the demo card of 48 signs.
constexpr int fullTab = 16;

// The tab change reads the card and its 48 pictures again; warm, the pictures
// are decoded already and only looked at on disk.
void tabChange(BenchContext &c)
{
    shared::MainTexts texts;
    cards::SignCards signCards(c.m, texts, c.dialogs, {});
    signCards.TabStrip1_Click(fullTab);
}

// The benchmark's drive C while the row runs; the demo install, read only, stands in for it.
QByteArray &benchDrive()
{
    static QByteArray drive;
    return drive;
}

} // namespace

void addCardsRows(BenchTable &table)
{
    table.add({QStringLiteral("tab change, 48 pictures (demo)"),
               [](BenchContext &c) {
                   tabChange(c);
                   qputenv("NEMTARO_DRIVE_C", benchDrive());
               },
               [](BenchContext &c) {
                   benchDrive() = qgetenv("NEMTARO_DRIVE_C");
                   qputenv("NEMTARO_DRIVE_C", NEMTARO_DEMO_TEMPLATE);
                   tabChange(c);
               },
               {{10000, Target().maxRatio, 30}, {100000, Target().maxRatio, 30}, {1000000, Target().maxRatio, 30}}});
}
