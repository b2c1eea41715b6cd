/*
 * Decides which names may stand for a card and turns them into paths. cardFile refuses some
 * characters outright and then checks where the resolved path really lies; isPersonalCardName
 * builds on it with the tighter rules for names the user may create. The captions also serve as
 * file names, so changing one changes the file its tab loads.
 */
#include "cards/cardnames.h"

#include "platform/cp1252.h"
#include "platform/drives.h"
#include "shared/fixedpaths.h"

#include <QFileInfo>
#include <algorithm>

namespace cards {

// Index i belongs to tab i + 1. The last entry is only a starting text, since SignCards keeps the
// caption of tab 26 itself.
const std::array<QString, tabCount> tabCaptions = {
    QStringLiteral("Uomini"),         QStringLiteral("Donne"),
    QStringLiteral("Divinità"),       QStringLiteral("Parti corpo 1"),
    QStringLiteral("Parti corpo 2"),  QStringLiteral("Animali"),
    QStringLiteral("Serpenti"),       QStringLiteral("Parti animali 1"),
    QStringLiteral("Parti animali 2"), QStringLiteral("Uccelli"),
    QStringLiteral("Parti uccelli"),  QStringLiteral("Pesci"),
    QStringLiteral("Insetti"),        QStringLiteral("Piante"),
    QStringLiteral("Cielo terra"),    QStringLiteral("Costruzioni"),
    QStringLiteral("Imbarcazioni"),   QStringLiteral("Mobilio"),
    QStringLiteral("Offerte"),        QStringLiteral("Stendardi"),
    QStringLiteral("Corone bastoni"), QStringLiteral("Utensili 1"),
    QStringLiteral("Utensili 2"),     QStringLiteral("corde-stoffe-nodi"),
    QStringLiteral("Vasellame"),      personalCaption,
};

namespace {

// The six characters the program has always refused, and the four more that
// no Windows file name may hold.
bool refusedInFileName(QChar c)
{
    // Refusing the dot also rules out a name such as .. that would climb out of the folder.
    return QStringView(u"*:./\\?<>|\"").contains(c) || c.category() == QChar::Other_Control;
}

// The loop covers indexes 0 to 24, the built-in cards, and leaves out personale. Case is ignored
// as Windows file names ignore it: UOMINI would be the file of Uomini.
bool isReservedName(const QString &name)
{
    for (int t = 0; t < personalTab - 1; ++t)
        if (name.compare(tabCaptions[size_t(t)], Qt::CaseInsensitive) == 0)
            return true;
    return name.compare(QLatin1String("speciale"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("schedepref"), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QString> cardFile(const QString &name)
{
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), refusedInFileName))
        return std::nullopt;
    const QString path = shared::paths::cardFolder + name + QStringLiteral(".txt");
    // whatever the name, the file lies in the card folder itself
    const auto host = platform::resolve(path);
    const auto folder = platform::resolve(shared::paths::cardFolder);
    if (!host || !folder || QFileInfo(*host).path() != *folder)
        return std::nullopt;
    return path;
}

bool isPersonalCardName(const QString &name)
{
    if (!cardFile(name) || platform::firstUnencodable(name) >= 0)
        return false;
    if (name.contains(QLatin1Char(',')))
        return false;
    // front and back need a name that is not empty, which cardFile has ensured above.
    if (name.front() == QLatin1Char(' ') || name.back() == QLatin1Char(' '))
        return false;
    return !isReservedName(name);
}

} // namespace cards
