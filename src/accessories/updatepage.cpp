/*
 * Writes a small HTML page and its pictures into a temporary folder and hands the page to an
 * opener. connetti_Click calls write on each use and goes on to open the page only when write
 * returned true; each of the two reports its own failure. The folder belongs to the object and
 * serves later clicks again.
 */
#include "accessories/updatepage.h"

#include "platform/dialogs.h"
#include "platform/launch.h"
#include "platform/textfile.h"
#include "shared/fixedpaths.h"

#include <QDir>
#include <QByteArrayList>

namespace accessories {
namespace {

// The img tags in pageBytes spell out this folder and the picture names, so a change here must be
// made there too.
const QString pictureFolder = QStringLiteral("index_file");
const QStringList pictures = {QStringLiteral("image001.png"), QStringLiteral("image002.jpg")};

// The page, in Windows-1252 with CR LF.
QByteArray pageBytes()
{
    const QByteArray site = makerSite.toLatin1();
    const QByteArrayList lines = {
        "<html>",
        "<head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
        "</head>",
        "<body>",
        "<p><img src=\"index_file/image001.png\" alt=\"Zelmora\"></p>",
        "<p>Connettiti al sito di Zelmora e controlla gli aggiornamenti nella pagina dedicata a Nemtaro.</p>",
        "<p>Zelmora realizza programmi per lo studio della lingua e della scrittura dell'antico Egitto.</p>",
        "<p><a href=\"" + site + "\">" + site + "</a></p>",
        "<p><img src=\"index_file/image002.jpg\" alt=\"\"></p>",
        "</body>",
        "</html>",
    };
    return lines.join("\r\n") + "\r\n";
}

} // namespace

UpdatePage::UpdatePage(platform::Dialogs &dialogs)
    : open(platform::openPage)
    , m_dialogs(dialogs)
{
}

// Destroying m_folder deletes the folder and what is in it, so the page is gone once this object
// is.
UpdatePage::~UpdatePage() = default;

void UpdatePage::connetti_Click()
{
    if (!write())
        return;
    // Calling an empty std::function throws, so an unset opener counts as one that failed.
    if (!open || !open(m_page))
        m_dialogs.message(QStringLiteral("Attenzione: non è possibile aprire il browser.\r\r"
                                         "La pagina degli aggiornamenti si trova in ")
                              + QDir::toNativeSeparators(m_page) + QLatin1Char('.'),
                          platform::Buttons::Ok, platform::Icon::Exclamation, 1, QStringLiteral("Internet"));
}

// A picture missing from the install leaves a gap in the page, no more.
bool UpdatePage::write()
{
    QString error;
    // A folder that could not be made is tried again at the next click.
    if (!m_folder || !m_folder->isValid())
        m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/nemtaro-pagina-XXXXXX"));
    const QString folder = m_folder->path();
    bool ok = m_folder->isValid() && QDir(folder).mkpath(pictureFolder);
    for (const QString &name : pictures) {
        const auto bytes = platform::readWhole(shared::paths::pagePictures + name);
        // After a failed write the rest are skipped, so error keeps the first reason.
        if (ok && bytes)
            ok = platform::writeWhole(folder + QLatin1Char('/') + pictureFolder + QLatin1Char('/') + name, *bytes, &error);
    }
    m_page = folder + QStringLiteral("/Index.htm");
    ok = ok && platform::writeWhole(m_page, pageBytes(), &error);
    // When the folder itself could not be made no write was tried and error is empty, so the
    // general text is shown.
    if (!ok)
        m_dialogs.message(error.isEmpty() ? QStringLiteral("Impossibile scrivere la pagina degli aggiornamenti.") : error,
                          platform::Buttons::Ok, platform::Icon::Exclamation, 1, QStringLiteral("Internet"));
    return ok;
}

} // namespace accessories
