#pragma once
#include "accessories/folderlists.h"
#include "shared/callback.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Dialogs;
}
namespace shared {
struct Modulo1;
}

namespace accessories {

// Sysform "Sistema": names the folder of the sign pictures. It shows the
// proposal dirproposta, lets the user pick a drive or browse its folders,
// and on "&Conferma" stores the proposal in conf2.cfg and has the main
// window load again from it. The window exists from its showing to its closing.
class FolderChooser
{
public:
    FolderChooser(shared::Modulo1 &modulo1, platform::Dialogs &dialogs) : m_modulo1(modulo1), m_dialogs(dialogs) {}

    // Sysform follows the state after each call that changes it.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    // "&Conferma" stored a folder: the main window is shown and loads again.
    std::function<void()> confirmed;
    // The drive list's entries, taken at each loading.
    std::function<QStringList()> drives = driveEntries;

    bool loaded() const { return m_loaded; }
    int timesShown() const { return m_timesShown; }
    const QStringList &Drive1Entries() const { return m_driveEntries; }
    const QString &Drive1() const { return m_drive; }
    const QString &Dir1() const { return m_path; }
    bool Dir1Visible() const { return m_dirVisible; }
    QList<FolderLine> Dir1Lines() const { return folderLines(m_path); }
    const QString &Label2() const { return m_label2; }

    void percorso_Click(); // Form1: Opzioni > Dir geroglifici
    void Form_Load();
    void Command2_Click(); // &Sfoglia
    void Dir1_Change();
    void Drive1_Change();
    void Command1_Click(); // &Conferma
    void Command3_Click(); // &Annulla
    // The window was closed from its title bar: as "&Annulla".
    void unload();

    // The user picks an entry of the drive list or a folder of the folder list.
    void chooseDrive(const QString &entry);
    void chooseFolder(const QString &path);

    // The lists' own settings, which run their change handler when the drive
    // or the path changes. The drive is set by its letter ("C:" gives the
    // entry of drive C); a path that cannot be read is refused (false).
    void setDrive(const QString &drive);
    bool setPath(const QString &path);

private:
    void missingDisc();

    shared::Modulo1 &m_modulo1;
    platform::Dialogs &m_dialogs;
    shared::Callback m_changed;
    bool m_loaded = false;
    int m_timesShown = 0;
    QStringList m_driveEntries;
    QString m_drive;
    QString m_path;
    bool m_dirVisible = false;
    QString m_label2;
    bool m_fellBack = false; // the missing-disc fallback ran
};

} // namespace accessories
