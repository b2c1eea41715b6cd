/*
 * Measures the rows one dictionary size at a time, then prints what it gathered. For a size it
 * writes the dictionary, times the two plain reads, measures the peak memory in child processes
 * and runs the rows, so that all figures of a column concern the same bytes. The rows share the
 * drive but get a new context for each run; a row that changes the dictionary has it put back
 * before the next run. Printing starts once the last size is measured, and the misses counted on
 * the way become the return value.
 */
#include "benchtable.h"

#include "memoryrun.h"
#include "plainread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

// The result of one row at one size. The target points into the row's own list, so m_rows must not
// change while cells are in use.
struct Cell
{
    double ms = 0;
    double ratio = 0;
    int boxes = 0;
    const Target *target = nullptr;
    // A cell without a target counts as met. The ratio may equal its limit but the time must stay
    // below its own: with a limit of 15 ms, 14.99 passes and 15 does not.
    bool met() const { return !target || (ratio <= target->maxRatio && ms < target->maxMs); }
};

// Bigger files get fewer runs to keep the total time bearable. The counts are odd, so the median
// is a time really measured and not a mean of two.
int repeatsFor(int entries)
{
    return entries >= 1000000 ? 5 : entries >= 100000 ? 11 : 21;
}

// Calls once the given number of times and takes the middle of the sorted results: of 21 runs, the
// one at index 10. One slow run therefore does not shift the figure. repeats must be at least 1,
// since an empty list has no middle.
template <typename F>
double medianMs(int repeats, F &&once)
{
    std::vector<double> ms;
    for (int r = 0; r < repeats; ++r)
        ms.push_back(once());
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}


// An infinite limit means no limit and is left out: {10000, 8} reads "<= 8x", while a target of 15
// ms with no ratio reads "< 15 ms".
QString targetText(const Target &t)
{
    QStringList parts;
    if (t.maxRatio != std::numeric_limits<double>::infinity())
        parts << QStringLiteral("<= %1x").arg(t.maxRatio);
    if (t.maxMs != std::numeric_limits<double>::infinity())
        parts << QStringLiteral("< %1 ms").arg(t.maxMs);
    return parts.join(QStringLiteral(", "));
}

} // namespace

int BenchTable::run(const std::vector<int> &sizes)
{
    QTextStream out(stdout);
    const QLocale locale(QLocale::English);
    BenchDrive drive;
    if (!drive.isValid()) {
        out << "cannot make the benchmark's drive C\n";
        return 1;
    }

    // Indexed by row, then by size, as the table is printed; the measuring loops go the other way
    // round, size first.
    std::vector<std::vector<Cell>> cells(m_rows.size(), std::vector<Cell>(sizes.size()));
    std::vector<double> plain(sizes.size()), cat(sizes.size()), megabytes(sizes.size()), memory(sizes.size());
    const QString program = QCoreApplication::applicationFilePath();
    for (size_t s = 0; s < sizes.size(); ++s) {
        const int entries = sizes[s];
        const QByteArray bytes = drive.writeDictionary(entries);
        const QString file = drive.host(QStringLiteral("dizio.txt"));
        const int repeats = repeatsFor(entries);
        medianMs(3, [&] { return chunkedReadMs(file); }); // the file into the page cache
        plain[s] = medianMs(repeats, [&] { return chunkedReadMs(file); });
        cat[s] = medianMs(repeats, [&] { return catMs(file); });
        megabytes[s] = double(bytes.size()) / 1e6;
        // The child finds the benchmark's drive through the environment it inherits. It inserts an
        // entry, so the dictionary is restored before the next child starts, and the median of
        // three is divided by the original file size.
        memory[s] = medianMs(3, [&] {
                        const double peak = memoryRunBytes(program);
                        drive.restoreDictionary();
                        return peak;
                    })
            / double(bytes.size());
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const BenchRow &row = m_rows[r];
            Cell &cell = cells[r][s];
            cell.ms = medianMs(repeats, [&] {
                // A new context for each run keeps the store unread and the box count at zero, so
                // no run profits from what an earlier one loaded.
                BenchContext context{drive, entries, bytes.size(), {}, {}, {}, {}};
                context.m.dirgeroglifici = shared::paths::defaultSignFolder;
                // Preparation comes before the timer starts: a row that wants a warm store reads
                // it here at no cost to its figure.
                if (row.prepare)
                    row.prepare(context);
                QElapsedTimer timer;
                timer.start();
                row.run(context);
                // The time is taken before the dictionary is restored, which would otherwise add a
                // whole file write to the figure.
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                // Overwritten by each run, so the last one's count stays.
                cell.boxes = context.dialogs.boxes;
                if (row.writesDictionary)
                    drive.restoreDictionary();
                return ms;
            });
            cell.ratio = cell.ms / plain[s];
            // Sizes without an exactly equal target stay unjudged: a run on 50,000 entries shows
            // its figures with no mark.
            for (const Target &t : row.targets)
                if (t.entries == entries)
                    cell.target = &t;
        }
    }

    // the table
    const int nameWidth = 40;
    out << "Milliseconds (median of 21, 11 or 5 runs) and ratio to the baseline: the same file read in\n"
        << "128 KiB chunks into one reused buffer, as cat reads it.\n"
        << "A mark after a figure: ok = meets its target, MISSED = does not.\n\n";
    out << QString(nameWidth, QLatin1Char(' '));
    for (int entries : sizes)
        out << " | " << QStringLiteral("%1 entries").arg(locale.toString(entries)).rightJustified(24);
    out << '\n' << QStringLiteral("file size (MB)").leftJustified(nameWidth);
    for (size_t s = 0; s < sizes.size(); ++s)
        out << " | " << QString::number(megabytes[s], 'f', 1).rightJustified(24);
    const auto msOnly = [&](const QString &name, const std::vector<double> &ms) {
        out << '\n' << name.leftJustified(nameWidth);
        for (double v : ms)
            out << " | " << QString::number(v, 'f', 2).rightJustified(9) << QString(15, QLatin1Char(' '));
    };
    msOnly(QStringLiteral("baseline: chunked read"), plain);
    msOnly(QStringLiteral("cat file > /dev/null"), cat);
    out << '\n';
    int missed = 0;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        out << m_rows[r].name.leftJustified(nameWidth);
        for (const Cell &cell : cells[r]) {
            const QString mark = cell.target ? (cell.met() ? QStringLiteral("ok") : QStringLiteral("MISSED")) : QString();
            missed += cell.met() ? 0 : 1;
            out << " | " << QString::number(cell.ms, 'f', 2).rightJustified(9)
                << QString::number(cell.ratio, 'f', 2).rightJustified(8) << "x " << mark.leftJustified(6);
        }
        out << '\n';
    }
    out << QStringLiteral("peak memory over the run (x file size)").leftJustified(nameWidth);
    for (size_t s = 0; s < sizes.size(); ++s) {
        // Smaller files show their figure without a mark. A failed child gives a negative value,
        // which is below the limit too, so the test for zero or more is what turns it into a miss.
        const bool judged = sizes[s] >= peakMemoryTargetFrom;
        const bool met = !judged || (memory[s] >= 0 && memory[s] < peakMemoryTarget);
        missed += met ? 0 : 1;
        const QString mark = judged ? (met ? QStringLiteral("ok") : QStringLiteral("MISSED")) : QString();
        out << " | " << QString::number(memory[s], 'f', 2).rightJustified(17) << "x " << mark.leftJustified(6);
    }
    out << "\n\nTargets:\n";
    for (const BenchRow &row : m_rows)
        for (const Target &t : row.targets)
            out << "  " << row.name << " at " << locale.toString(t.entries) << ": " << targetText(t) << '\n';
    out << "  peak memory over the run at " << locale.toString(peakMemoryTargetFrom) << " entries and more: < "
        << peakMemoryTarget << "x the file size\n"
        << "    (peak resident set minus the resident set before the dictionary is read, in a process of\n"
        << "    its own: parse, word list, word split, insertion, search, word list, word split)\n";
    out << "\nBoxes answered by the last run:\n";
    for (size_t r = 0; r < m_rows.size(); ++r) {
        out << "  " << m_rows[r].name << ':';
        for (const Cell &cell : cells[r])
            out << ' ' << cell.boxes;
        out << '\n';
    }
    out << (missed ? QStringLiteral("\n%1 target(s) missed.\n").arg(missed) : QStringLiteral("\nEvery target met.\n"));
    // Zero means that every judged figure met its target; main() turns anything else into exit
    // code 1.
    return missed;
}
