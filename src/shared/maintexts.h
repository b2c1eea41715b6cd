#pragma once
#include <QString>

namespace shared {

// The texts of Form1 that other windows set.
struct MainTexts
{
    QString statusTermini = QStringLiteral("Termini:");
    QString statusCodice = QStringLiteral("Codice:");
    QString Label2 = QStringLiteral("nome file");
};

} // namespace shared
