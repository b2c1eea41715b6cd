/*
 * Loads favourites pages by number, from a fixed path or through a dialog, and saves the current
 * entries as a page. Loading goes through load, which checks the whole page before it changes
 * m.listapreferiti and the bar together, and hands any error back for the caller to report. The
 * current page number is kept in m.memoriapreferiti. Saving takes its entries from
 * m.listapreferiti, not from the bar.
 */
#include "favourites/pages.h"

#include "favourites/bar.h"
#include "favourites/entries.h"
#include "favourites/messages.h"
#include "favourites/pagefile.h"
#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "shared/maintexts.h"

#include <array>

namespace favourites {
namespace {

constexpr int firstPage = 1;
constexpr int lastPage = 99;
// A page holds the eight entries of the bar and the ninth of the suggestions.
constexpr int savedEntries = 9;

} // namespace

Pages::Pages(shared::Modulo1 &m, Bar &bar, shared::MainTexts &texts, platform::Dialogs &dialogs)
    : m(m)
    , m_bar(bar)
    , m_texts(texts)
    , m_dialogs(dialogs)
{
}

std::optional<QString> Pages::load(const QString &path)
{
    QString error;
    const auto entries = readPage(path, &error);
    if (!entries)
        return error;
    // Pictures are collected here before anything shared changes, so one that will not load leaves
    // both the list and the bar untouched.
    std::array<QImage, barButtons> pictures;
    for (int i = 0; i < barButtons; ++i) {
        const QString &entry = (*entries)[i];
        // An empty entry is valid: its picture stays null and its button is hidden below.
        if (entry.isEmpty())
            continue;
        pictures[i] = pictureOf(entry, m.dirgeroglifici);
        if (pictures[i].isNull())
            return QStringLiteral("Il file %1 nomina l'immagine %2, che non si può caricare.").arg(path, entry);
    }
    for (int i = 0; i < barButtons; ++i) {
        m.listapreferiti[i] = (*entries)[i];
        m_bar.set(i, (*entries)[i], std::move(pictures[i]));
        // set leaves visibility as it was, so a button hidden earlier must be shown here.
        m_bar.Cmd[i].visible = !(*entries)[i].isEmpty();
    }
    return std::nullopt;
}

void Pages::loadReporting(const QString &path)
{
    if (const auto error = load(path))
        reportNotLoaded(m_dialogs, *error);
}

std::optional<QString> Pages::showNumbered(int page)
{
    // The label changes before the load, so it names the page tried even when that page fails.
    m_texts.Label2 = QStringLiteral("pre%1").arg(page);
    return load(shared::paths::prefePage + QString::number(page) + QStringLiteral(".prf"));
}

void Pages::memory(int step)
{
    int page = m.memoriapreferiti;
    // At either end the number stays put and the same page is loaded again.
    if (step < 0 && page > firstPage)
        --page;
    if (step > 0 && page < lastPage)
        ++page;
    m.memoriapreferiti = shared::word(page);
    auto error = showNumbered(page);
    // the user is not told of the fall back to page 1, which is tried once
    if (error && page != firstPage) {
        // If page 5 fails after a step from 4, the bar goes to page 1, not back to 4; a message
        // appears only when page 1 fails as well.
        m.memoriapreferiti = firstPage;
        error = showNumbered(firstPage);
    }
    if (error)
        reportNotLoaded(m_dialogs, *error);
}

void Pages::Command5_Click()
{
    memory(-1);
}

void Pages::Command6_Click()
{
    memory(+1);
}

void Pages::prefins_Click()
{
    loadReporting(shared::paths::prefeFirst);
}

void Pages::se_Click()
{
    const auto file = m_dialogs.openFile(QStringLiteral("Seleziona un file (preferiti)"), shared::paths::prefeFolder,
                                         QStringLiteral("prf|*.*|Tutti i file|*.*||"), 1);
    // the name must end in "prf" exactly, letter case included
    if (!file || !file->endsWith(QLatin1String("prf")))
        return;
    loadReporting(*file);
}

void Pages::salva_Click()
{
    const auto file = m_dialogs.saveFile(QStringLiteral("Salva file (preferiti)"), shared::paths::prefeFolder,
                                         QStringLiteral("prf|*.*|"), 1, false);
    if (!file || file->isEmpty())
        return;
    // ".prf" is added whatever the name ends with; a page already there is overwritten unasked
    QString error;
    if (!writeFavourites(*file + QStringLiteral(".prf"), m.listapreferiti, savedEntries, &error))
        reportNotWritten(m_dialogs, error);
}

} // namespace favourites
