/*
 * Writes the text files of the demo install, one small function for a group of files. Lines are
 * gathered in a TextLines, turned into bytes and handed to the InstallWriter under a name that
 * relativeName cuts from the program's fixed path. A failed write ends the chain, so the files
 * after it are skipped.
 */
#include "demotexts.h"

#include "installfiles.h"

#include "shared/fixedpaths.h"
#include "shared/signpicture.h"

#include <QStandardPaths>
#include <QStringList>

namespace demo {
namespace {

// The colour files hold red + 256 green + 65536 blue, as the reset buttons write them.
constexpr qint64 displayColour = 0 + 256 * 128 + 65536 * 128;
// 192 + 49152 + 12582912 = 12632256, a light grey of three equal parts; displayColour has no red
// and comes to 8421376.
constexpr qint64 windowColour = 192 + 256 * 192 + 65536 * 192;
constexpr int favouriteSlots = 8;
constexpr int pageSlots = 9;

// A fixed path of the program as a name under the install folder; every fixed
// path begins with the install folder, in one letter case or another.
QString relativeName(const QString &fixedPath)
{
    // Cuts by length, not by comparing, so the letter case of the prefix does not matter; the 1
    // drops the backslash after it. With the folder and a backslash in front, "GR\x.txt" comes out
    // as "GR/x.txt".
    return fixedPath.mid(shared::paths::installFolder.size() + 1).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool writeSettings(InstallWriter &writer)
{
    return writer.write(relativeName(shared::paths::confCfg), TextLines().printed(1).bytes())
           && writer.write(relativeName(shared::paths::conf2Cfg),
                           TextLines().printed(shared::paths::defaultSignFolder).bytes())
           && writer.write(relativeName(shared::paths::coloreD), TextLines().printed(displayColour).bytes())
           && writer.write(relativeName(shared::paths::coloreF), TextLines().printed(windowColour).bytes());
}

bool writeFavourites(const SignTable &signs, InstallWriter &writer)
{
    TextLines undo;
    undo.printed(QStringLiteral("file undo")).printed(QString()).printed(0).printed(0).printed(0);
    TextLines current;
    for (int slot = 0; slot < favouriteSlots; ++slot)
        current.printed(QString());
    // page 1: man, vulture, ankh, nfr and the god's flag
    const QStringList favourites = {QStringLiteral("A1"), QStringLiteral("G1"), QStringLiteral("S34"),
                                    QStringLiteral("F35"), QStringLiteral("R8")};
    TextLines page;
    // The five favourites fill slots 0 to 4 and slots 5 to 8 stay empty, so the page has nine
    // entries whatever the length of the list.
    for (int slot = 0; slot < pageSlots; ++slot)
        page.printed(slot < favourites.size()
                         ? shared::immaginesegno(shared::paths::defaultSignFolder, signs.codeOf(favourites[slot]))
                         : QString());
    return writer.write(relativeName(shared::paths::undoDat), undo.bytes())
           && writer.write(relativeName(shared::paths::preferiti), current.bytes())
           && writer.write(relativeName(shared::paths::prefeFirst), page.bytes());
}

bool writeDictionary(const QList<Entry> &entries, InstallWriter &writer)
{
    TextLines dictionary;
    for (const Entry &entry : entries)
        dictionary.quoted(entry.codici).quoted(entry.significato).quoted(entry.traslitterazione).quoted(entry.note);
    return writer.write(relativeName(shared::paths::dizio), dictionary.bytes());
}

// Puts out the codes in button order. The card's name is also its file name, so two cards of one
// name would go to the same file.
bool writeCard(const Card &card, InstallWriter &writer)
{
    TextLines lines;
    for (const QString &code : card.codes)
        lines.printed(code);
    return writer.write(relativeName(shared::paths::cardFolder + card.name + QStringLiteral(".txt")), lines.bytes());
}

bool writeCards(const DemoSources &sources, InstallWriter &writer)
{
    for (const Card &card : sources.cards)
        if (!writeCard(card, writer))
            return false;
    // The personal card is written like the others first, and then its name goes into two more
    // files, which therefore name a card that is there.
    return writeCard(sources.personal, writer)
           && writer.write(relativeName(shared::paths::specialeTxt), TextLines().printed(sources.personal.name).bytes())
           && writer.write(relativeName(shared::paths::schedeprefTxt), TextLines().printed(sources.personal.name).bytes());
}

// The registry stand-in names a system information program of this machine
// where it has one; without, "Info PC" says that there is none.
bool writeRegistry(InstallWriter &writer)
{
    TextLines registry;
    registry.printed(QStringLiteral("REGEDIT4")).printed(QString());
    // Tried in this order; the first one found is written and ends the loop. With none found, the
    // file is still written, with its header alone.
    for (const char *name : {"hardinfo2", "hardinfo", "kinfocenter"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        if (program.isEmpty())
            continue;
        // Backslashes are doubled before quotes are escaped: a\b"c becomes a\\b\"c. The other way
        // round, the backslash set before the quote would be doubled as well.
        QString text = program;
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        registry.printed(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]"))
            .printed(QStringLiteral("\"PATH\"=\"%1\"").arg(text));
        break;
    }
    return writer.write(relativeName(shared::paths::registryStandIn), registry.bytes());
}

} // namespace

bool writeTexts(const DemoSources &sources, InstallWriter &writer)
{
    return writeSettings(writer) && writeFavourites(sources.signs, writer) && writeDictionary(sources.dictionary, writer)
           && writeCards(sources, writer) && writeRegistry(writer);
}

} // namespace demo
