#pragma once
#include <QString>

// The peak memory of a run of actions as a user makes them, one window of
// each kind kept open throughout: parse, word list, word split, insertion,
// search, word list, word split. Each run is a process of its own, so that
// its peak resident set is its own.

// In the child: runs the actions on the dictionary of the drive in use and
// prints the resident set before the dictionary is read and the peak, in kB.
int memoryRunChild();

// In the parent: the peak minus the resident set before the read, in bytes,
// measured by a child started from `program`; -1 when it fails.
double memoryRunBytes(const QString &program);

inline constexpr const char *memoryRunArgument = "--memory-run";
