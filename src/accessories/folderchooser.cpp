/*
 * Keeps the state behind the window that picks the sign folder: a drive, a path and the proposal
 * dirproposta held in the shared Modulo1. A pick sets m_drive or m_path first and then runs
 * Drive1_Change or Dir1_Change, which build the proposal from it. Because setPath can run
 * Dir1_Change, code that wants another proposal must assign it after setPath. Command1_Click alone
 * turns the proposal into dirgeroglifici, the folder in force.
 */
#include "accessories/folderchooser.h"

#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "shared/settings.h"

namespace accessories {
namespace {

namespace paths = shared::paths;

const QString suffixGR = QStringLiteral("\\GR");

} // namespace

void FolderChooser::percorso_Click()
{
    // A window that is already open keeps its drive, path and folder list; only the counter moves.
    if (!m_loaded)
        Form_Load();
    ++m_timesShown;
    m_changed();
}

void FolderChooser::Form_Load()
{
    // a new window starts on drive C in the program's folder, as Windows
    // started the program there
    m_loaded = true;
    m_driveEntries = drives ? drives() : QStringList();
    m_drive.clear();
    for (const QString &entry : m_driveEntries) {
        if (entry.startsWith(QLatin1Char('C'), Qt::CaseInsensitive)) {
            m_drive = entry;
            break;
        }
    }
    // Assigned directly and not through setPath, so Dir1_Change does not run and the earlier
    // proposal survives the opening. Without the install folder it is the top of drive C, and
    // failing that an empty path.
    m_path = folderListPath(paths::installFolder).value_or(folderListPath(QStringLiteral("C:")).value_or(QString()));
    m_dirVisible = false;
    m_label2 = m_modulo1.dirproposta;
    m_changed();
}

void FolderChooser::Command2_Click()
{
    // The first two characters name the drive: C:\X\GR gives C:. If this moves the path,
    // Dir1_Change has made the proposal C:\GR before the label takes it below.
    if (!setPath(m_modulo1.dirproposta.left(2)))
        missingDisc();
    m_dirVisible = true;
    m_label2 = m_modulo1.dirproposta;
    m_changed();
}

void FolderChooser::Dir1_Change()
{
    QString &proposal = m_modulo1.dirproposta;
    proposal = m_path;
    if (!proposal.endsWith(QLatin1Char('\\'))) {
        proposal += suffixGR;
        m_label2 = proposal;
    }
    if (!proposal.endsWith(suffixGR)) {
        proposal += QStringLiteral("GR");
        m_label2 = proposal;
    }
    m_changed();
}

void FolderChooser::Drive1_Change()
{
    QString &proposal = m_modulo1.dirproposta;
    // 1. no floppy: back to drive C
    if (m_drive == QLatin1String("a:") || m_drive == QLatin1String("b:")) {
        m_dialogs.message(QStringLiteral("E' possibile leggere i geroglifici solo da Hard disk e lettore CD"),
                          platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("Messaggio"));
        // the nested run for drive C may have fallen back and said so already
        m_fellBack = false;
        // This changes m_drive to the entry of drive C and runs Drive1_Change again inside this
        // call, before the lines below go on.
        setDrive(QStringLiteral("C:"));
        if (m_fellBack)
            return;
        if (!setPath(QStringLiteral("C:")))
            return missingDisc();
    }
    // 2.
    proposal = m_drive;
    // 3. to 5. the install folders of each drive
    if (proposal == QLatin1String("d:\\") || proposal == QLatin1String("d:")) {
        if (!setPath(QStringLiteral("d:\\")))
            return missingDisc();
        // Set after setPath, whose Dir1_Change would otherwise replace it with d:\GR.
        proposal = paths::chooserD;
    }
    if (proposal == QLatin1String("C:\\") || proposal == QLatin1String("C:")) {
        if (!setPath(QStringLiteral("C:\\")))
            return missingDisc();
        proposal = paths::chooserC;
    }
    if (proposal == QLatin1String("C: [HARDDISK]") || proposal == QLatin1String("C:\\")) {
        if (!setPath(QStringLiteral("C:\\")))
            return missingDisc();
        proposal = paths::chooserProgrammi;
    }
    // 6. and 7.
    if (!proposal.endsWith(suffixGR))
        proposal += QStringLiteral("GR");
    m_label2 = proposal;
    m_changed();
}

// The drive could not be read: back to drive C, proposing the install folder.
void FolderChooser::missingDisc()
{
    // Must come before the proposal is set, since a changed path makes Dir1_Change overwrite it.
    // The result is ignored: if drive C cannot be read either, the path stays.
    setPath(QStringLiteral("C:\\"));
    m_modulo1.dirproposta = paths::chooserProgrammi;
    m_dialogs.message(QStringLiteral("Attenzione: manca il cd nel lettore\n\ninserirlo e ricomporre il percorso"),
                      platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("ERRORE DI SISTEMA"));
    m_label2 = m_modulo1.dirproposta;
    m_fellBack = true;
    m_changed();
}

void FolderChooser::Command1_Click()
{
    // stored first: a folder that did not reach conf2.cfg would be lost at the
    // next start, so the one in force stays and the chooser stays open
    QString error;
    if (!shared::writeSignFolder(paths::conf2Cfg, m_modulo1.dirproposta, &error)) {
        m_dialogs.message(error + QStringLiteral("\r\rLa directory dei geroglifici resta ") + m_modulo1.dirgeroglifici
                              + QLatin1Char('.'),
                          platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("ERRORE DI SISTEMA"));
        return;
    }
    m_modulo1.dirgeroglifici = m_modulo1.dirproposta;
    // The new folder is in force and the chooser closed before confirmed runs, because its handler
    // loads from that folder.
    unload();
    if (confirmed)
        confirmed();
}

void FolderChooser::Command3_Click()
{
    unload();
}

void FolderChooser::unload()
{
    m_loaded = false;
    m_dirVisible = false;
    m_changed();
}

void FolderChooser::chooseDrive(const QString &entry)
{
    if (entry == m_drive)
        return;
    m_drive = entry;
    Drive1_Change();
}

void FolderChooser::chooseFolder(const QString &path)
{
    setPath(path);
}

void FolderChooser::setDrive(const QString &drive)
{
    // Only the first letter is compared, in either case, so C: finds C: [HARDDISK]. A letter
    // without an entry changes nothing.
    for (const QString &entry : m_driveEntries) {
        if (!drive.isEmpty() && entry.startsWith(drive[0], Qt::CaseInsensitive)) {
            if (entry != m_drive) {
                m_drive = entry;
                Drive1_Change();
            }
            return;
        }
    }
}

bool FolderChooser::setPath(const QString &path)
{
    const auto shown = folderListPath(path);
    if (!shown)
        return false;
    if (*shown != m_path) {
        m_path = *shown;
        Dir1_Change();
    }
    return true;
}

} // namespace accessories
