#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace synthetic {

// The 742 sign codes a01..p53.
QStringList signCodes();

// Entries of random signs and Italian-looking texts, with four entries
// planted at fixed places of the file, so that each search line below finds
// about one hit at every size (random entries may add one now and then).
QByteArray dictionary(int entries);

// The search lines: the planted entries are n20h49, a05n20h49b07, d14n20h49b33 and n20h49c11.
inline const QString equalLine = QStringLiteral("n20h49");          // mode 1: n20h49
inline const QString similarLine = QStringLiteral("h49b07");        // mode 3: a05n20h49b07
inline const QString beginsLine = QStringLiteral("d14n20");         // mode 4: d14n20h49b33
inline const QString endsLine = QStringLiteral("h49c11");           // mode 5: n20h49c11
inline const QString missingSignLine = QStringLiteral("n20p47h49"); // mode 6: n20h49

} // namespace synthetic
