#pragma once
#include "benchtable.h"

// Each subsystem adds its rows to the table here; main() calls each, in order.
void addSearchRows(BenchTable &table);
void addWordsRows(BenchTable &table);
void addCardsRows(BenchTable &table);
void addFavouritesRows(BenchTable &table);
