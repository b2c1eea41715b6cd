/*
 * Measures memory in two halves that meet in one line of text. The child performs the actions and
 * prints two sizes in kB; the parent starts it, waits, and turns their difference into bytes. The
 * child's insertion changes the dictionary on the drive, so the caller has to restore the file
 * afterwards.
 */
#include "memoryrun.h"

#include "acceptalldialogs.h"
#include "benchactions.h"
#include "dictionary/dictionarystore.h"
#include "dictionary/italiansearch.h"
#include "dictionary/search.h"
#include "dictionary/translatedwords.h"
#include "dictionary/wordsplit.h"
#include "longline.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "signline/display.h"
#include "syntheticdictionary.h"

#include <QFile>
#include <QProcess>
#include <cstdio>

namespace {

// VmRSS or VmHWM of this process, in kB.
qint64 statusKb(const QByteArray &key)
{
    // A line such as "VmHWM:   95000 kB" loses its key and padding, and the part before the next
    // space is the number.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

int memoryRunChild()
{
    shared::Modulo1 m;
    m.dirgeroglifici = shared::paths::defaultSignFolder;
    signline::Display display;
    AcceptAllDialogs dialogs;
    dictionary::DictionaryStore store;
    NoAttachedPicture picture;
    dictionary::TranslatedWords words(dialogs);
    dictionary::WordSplit split(m, display, store, dialogs, words);
    dictionary::ItalianSearch italian(m, display, store, dialogs);
    dictionary::Search search(m, display, dialogs, store, picture);

    // Taken once the windows exist but before the store reads, so that what they hold at this
    // point is left out of the difference.
    const qint64 before = statusKb("VmRSS");
    store.read();
    italian.start();
    m.lineadisplay = longLine();
    split.traduzione();
    insertNewEntry(m, store, dialogs);
    // The insertion left its own signs in lineadisplay, so the line is set again before the
    // search, and once more before the second split.
    m.modoricerca = shared::terminepresente;
    m.lineadisplay = synthetic::equalLine;
    search.Command12_Click();
    italian.start();
    m.lineadisplay = longLine();
    split.traduzione();
    // VmHWM is the highest resident set so far, so memory already freed still counts.
    std::printf("%lld %lld\n", qlonglong(before), qlonglong(statusKb("VmHWM")));
    return 0;
}

double memoryRunBytes(const QString &program)
{
    QProcess child;
    child.start(program, {QString::fromLatin1(memoryRunArgument)});
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    const QList<QByteArray> kb = child.readAllStandardOutput().trimmed().split(' ');
    // Other output from the child would break the count of two and make the run a failure.
    if (kb.size() != 2)
        return -1;
    // An output of "20000 95000" gives 75000 kB, or 76,800,000 bytes.
    return double(kb[1].toLongLong() - kb[0].toLongLong()) * 1024.0;
}
