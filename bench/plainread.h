#pragma once
#include <QString>

// The baseline every figure is compared with: the file read in chunks into
// one reused buffer, as `cat` reads it. Milliseconds, or -1 when it fails.
double chunkedReadMs(const QString &hostPath);

// `cat file > /dev/null` run as a program, start-up included. Milliseconds, or -1.
double catMs(const QString &hostPath);
