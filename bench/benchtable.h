#pragma once
#include "acceptalldialogs.h"
#include "benchdrive.h"
#include "dictionary/dictionarystore.h"
#include "shared/modulo1.h"
#include "signline/display.h"

#include <QString>
#include <functional>
#include <limits>
#include <vector>

// What a row's action works on, made afresh for each timed run: the block
// (with the default sign folder), the display, the box count and a store that
// has read nothing yet.
struct BenchContext
{
    BenchDrive &drive;
    int entries = 0;
    qint64 fileSize = 0;
    shared::Modulo1 m;
    signline::Display display;
    AcceptAllDialogs dialogs;
    dictionary::DictionaryStore store;
};

// A figure an action must reach at one dictionary size.
struct Target
{
    int entries = 0;
    double maxRatio = std::numeric_limits<double>::infinity(); // to the baseline read
    double maxMs = std::numeric_limits<double>::infinity();
};

// Every action: below 15 ms on 100,000 entries and below 100 ms on 1,000,000.
inline const std::vector<Target> actionTargets{{100000, Target().maxRatio, 15}, {1000000, Target().maxRatio, 100}};
// The first read and parse: at most 8 times the baseline at every size.
inline const std::vector<Target> parseTargets{{10000, 8}, {100000, 8}, {1000000, 8}};
// The peak memory of the run of actions, as a multiple of the file's size,
// from a hundred thousand entries on: on a file of half a megabyte what does
// not grow with it (the program's code and tables as first touched, the
// decoded sign pictures, the heap's own) weighs more than the file.
inline constexpr double peakMemoryTarget = 2.5;
inline constexpr int peakMemoryTargetFrom = 100000;

// One user action, timed at each size.
struct BenchRow
{
    QString name;
    std::function<void(BenchContext &)> run;
    // Untimed, before each run: the state the action starts from (may be empty).
    std::function<void(BenchContext &)> prepare;
    std::vector<Target> targets;
    // The action changes dizio.txt: the file is put back after each run.
    bool writesDictionary = false;
};

// Runs every row at every size and prints one table of milliseconds and
// ratios to the baseline read of the same file, with the peak memory of a
// run of actions.
class BenchTable
{
public:
    void add(BenchRow row) { m_rows.push_back(std::move(row)); }
    // The number of targets missed.
    int run(const std::vector<int> &sizes);

private:
    std::vector<BenchRow> m_rows;
};
