#include "accessories/coloursettings.h"

#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/settings.h"

namespace accessories {
namespace {

namespace paths = shared::paths;

// The colour a file holds, or the one in force when it cannot be read: the
// window then shows what the main window shows and writes nothing.
quint32 stored(const QString &path, quint32 inForce)
{
    const auto read = shared::readColour(path);
    return read.status == shared::SettingStatus::Ok ? read.value : inForce;
}

} // namespace

void ColourSettings::colore_Click()
{
    const quint32 display = stored(paths::coloreDMenu, m_main.inForce(ColourTarget::Tavrel));
    const quint32 window = stored(paths::coloreFMenu, m_main.inForce(ColourTarget::Form1));
    m_command1 = display;
    m_command2 = window;
    m_main.paint(ColourTarget::Frame1, window);
    m_loaded = true;
    ++m_timesShown;
    m_changed();
}

void ColourSettings::Command1_Click()
{
    if (const auto colour = m_dialogs.chooseColour(m_command1)) {
        applyDisplay(*colour);
        save(paths::coloreD, *colour);
    }
}

void ColourSettings::Command2_Click()
{
    if (const auto colour = m_dialogs.chooseColour(m_command2)) {
        applyWindow(*colour);
        save(paths::coloreFMenu, *colour);
    }
}

void ColourSettings::Command3_Click()
{
    applyDisplay(shared::originalDisplayColour);
    save(paths::coloreD, shared::originalDisplayColour);
}

void ColourSettings::Command4_Click()
{
    applyWindow(shared::originalWindowColour);
    save(paths::coloreFMenu, shared::originalWindowColour);
}

void ColourSettings::unload()
{
    m_loaded = false;
    m_changed();
}

void ColourSettings::applyDisplay(quint32 colour)
{
    m_main.paint(ColourTarget::Shape1, colour);
    m_main.paint(ColourTarget::Tavrel, colour);
    m_command1 = colour;
    m_changed();
}

void ColourSettings::applyWindow(quint32 colour)
{
    m_main.paint(ColourTarget::Form1, colour);
    m_main.paint(ColourTarget::Frame1, colour);
    m_command2 = colour;
    m_changed();
}

// The colour is on the windows already; a failed write says that it was not
// stored, and nothing more: the colour window opened again shows the files.
void ColourSettings::save(const QString &path, quint32 colour)
{
    QString error;
    if (shared::writeColour(path, colour, &error))
        return;
    m_dialogs.message(error + QStringLiteral("\r\rIl colore scelto è stato applicato, ma non è stato salvato: "
                                             "non sarà ripreso al prossimo avvio."),
                      platform::Buttons::Ok, platform::Icon::Exclamation, 1, QStringLiteral("Impostazione colori"));
}

} // namespace accessories
