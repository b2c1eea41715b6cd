// Form1's load handler: the start-up, and again after a new sign folder.
#include "app/nemtaro.h"

#include "cards/windows/form6.h"
#include "platform/busypointer.h"
#include "platform/drives.h"
#include "shared/fixedpaths.h"
#include "shared/settings.h"
#include "shared/textforms.h"
#include "ui/colour.h"

#include <QDebug>
#include <algorithm>
#include <optional>

namespace app {
namespace {

using shared::SettingStatus;
namespace paths = shared::paths;

bool installIsRight()
{
    return platform::folderExists(paths::installFolder) && platform::heldName(paths::installFolder) == paths::installName;
}

} // namespace

void Nemtaro::installMessage()
{
    // the box names no folder: say on the terminal where the install was looked for
    const auto folder = platform::resolve(paths::installFolder);
    if (folder)
        qWarning().noquote() << QStringLiteral("Nemtaro: cartella di installazione cercata in %1").arg(*folder);
    else
        qWarning().noquote() << QStringLiteral("Nemtaro: l'unità C: non ha una cartella (NEMTARO_DRIVE_C)");
    dialogs.message(QStringLiteral("INSTALLARE NUOVAMENTE IL PROGRAMMA     \r\rMancano directory o file di configurazione."),
                    platform::Buttons::Ok, platform::Icon::Critical, 1,
                    QStringLiteral("ATTENZIONE INSTALLAZIONE ERRATA       "), true);
    endSystem();
}

void Nemtaro::badSettingMessage(const QString &path)
{
    dialogs.message(QStringLiteral("Il file di configurazione %1 è vuoto o non contiene un valore valido.\r\r"
                                   "Verrà usato il valore predefinito.")
                        .arg(path),
                    platform::Buttons::Ok, platform::Icon::Exclamation, 1, QStringLiteral("ATTENZIONE"));
}

void Nemtaro::Form_Load()
{
    loadSteps();
    if (!m_ended)
        refresh();
}

void Nemtaro::loadSteps()
{
    // A missing settings file is a broken installation; one that does not
    // read as its kind is named to the user and its reset value taken.
    const auto colour = [this](const QString &path, quint32 reset) -> std::optional<quint32> {
        const auto read = shared::readColour(path);
        if (read.status == SettingStatus::Missing)
            return std::nullopt;
        if (read.status == SettingStatus::Invalid) {
            badSettingMessage(path);
            return reset;
        }
        return read.value;
    };

    // the display colour
    const auto displayColour = colour(paths::coloreD, shared::originalDisplayColour);
    if (!displayColour)
        return installMessage();
    colours.setDisplay(*displayColour);

    // the window colour, also on the sign-cards window, which this creates hidden
    const auto windowColour = colour(paths::coloreF, shared::originalWindowColour);
    if (!windowColour)
        return installMessage();
    colours.setWindow(*windowColour);
    form6().setBackColour(ui::colourOf(*windowColour));

    // the favourites page: the panel shows 0, the page is 1
    modulo1.memoriapreferiti = 0;
    modulo1.schedeaperte = false;
    mainTexts.statusTermini = QStringLiteral("Termini: ") + shared::printedNumber(modulo1.memoriapreferiti).chopped(1);
    modulo1.memoriapreferiti = 1;

    // "tutti" (Command2) hidden
    bar.Command2Visible = false;

    // the install folder, held exactly as "Sabrel"
    if (!installIsRight())
        return installMessage();

    // the eight favourite buttons hidden
    bar.hideAll();

    // the sign folder proposed and in force at their default, group a
    modulo1.dirproposta = paths::defaultSignFolder;
    modulo1.dirgeroglifici = paths::defaultSignFolder;
    modulo1.gruppo = 1;

    // the search mode; other values check nothing and leave Label1 alone
    const auto mode = shared::readSearchMode(paths::confCfg);
    if (mode.status == SettingStatus::Missing)
        return installMessage();
    if (mode.status == SettingStatus::Invalid)
        badSettingMessage(paths::confCfg);
    modulo1.modoricerca = mode.status == SettingStatus::Ok ? mode.value : shared::terminepresente;
    if (modulo1.modoricerca >= 1 && modulo1.modoricerca <= 5) {
        searchMenu.checkOnly(modulo1.modoricerca);
        searchMenu.Label1 = shared::modeLabel(modulo1.modoricerca, shared::LabelWriter::StartUp);
    }

    // the sign folder in force
    const auto folder = shared::readSignFolder(paths::conf2Cfg);
    if (folder.status == SettingStatus::Missing)
        return installMessage();
    if (folder.status == SettingStatus::Invalid)
        badSettingMessage(paths::conf2Cfg);
    else
        modulo1.dirgeroglifici = folder.value;

    // the border mark on the cell of the cursor
    display.clearBorders();
    display.setBorder(std::min<int>(modulo1.cursore, signline::Display::cells - 1), true);

    // group a onto the keys under the busy pointer, then the normal pointer again
    std::optional<platform::BusyPointer> busy(std::in_place);
    if (!keyboard.loadGroupKeys()) {
        busy.reset();
        dialogs.message(QStringLiteral("Attenzione: non trovo la directory dei geroglifici, il percorso selezionato "
                                       "è errato.\n\nImpostarlo dal menu opzioni-dir geroglifici."),
                        platform::Buttons::Ok, platform::Icon::Critical, 1, QStringLiteral("ERRORE DI SISTEMA"));
    }
}

} // namespace app
