/*
 * Writes a small install file by file, or leaves the copy of the demo install as it is. The
 * constructor's body runs after the members are built, so these files are written when nemtaro
 * already exists, not before it.
 */
#include "appfixture.h"

#include "keyboard/groups.h"


const QString installText = QStringLiteral("INSTALLARE NUOVAMENTE IL PROGRAMMA     \r\rMancano directory o file di configurazione.");
const QString installTitle = QStringLiteral("ATTENZIONE INSTALLAZIONE ERRATA       ");



AppFixture::AppFixture(bool demo)
    : install(demo)
{
    if (demo)
        return;
    const std::pair<const char *, QByteArray> settings[] = {
        {"settaggi/conf.cfg", " 1 \r\n"},
        {"settaggi/conf2.cfg", "C:\\Programmi\\Sabrel\\GR\r\n"},
        {"settaggi/coloreD.prf", " 8421376 \r\n"},
        {"settaggi/coloreF.prf", " 12632256 \r\n"},
    };
    for (const auto &[file, bytes] : settings)
        install.write(QLatin1String(file), bytes);
    for (int group : {1, 3})
        for (int k = 0; k < keyboard::keyCount; ++k)
            install.writeSign(QStringLiteral("GR"), keyboard::keyCode(group, k));
}
