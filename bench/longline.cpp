/*
 * The fixed seed gives the same 762 characters on each call, so timings of different runs stay
 * comparable.
 */
#include "longline.h"

#include "syntheticdictionary.h"

#include <QRandomGenerator>

QString longLine()
{
    QRandomGenerator random(99);
    const QStringList codes = synthetic::signCodes();
    QString line;
    for (int i = 0; i < 254; ++i)
        line += codes[random.bounded(int(codes.size()))];
    return line;
}
