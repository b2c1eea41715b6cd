#pragma once
#include "platform/registry.h"

#include <QString>

namespace platform {
class Dialogs;
}

namespace accessories {

// The About box's "&Info PC": starts the system information program that the
// registry names. The registry is the stand-in file of the install.
class SysInfo
{
public:
    SysInfo(platform::Dialogs &dialogs, const QString &registryPath) : m_dialogs(dialogs), m_registry(registryPath) {}

    void CmdSysInfo_Click() { StartSysInfo(); }
    void StartSysInfo();
    // One value of the registry into KeyVal, true when one was found; a value
    // neither text nor 32-bit number leaves KeyVal as it was.
    bool GetKeyValue(platform::RegRoot KeyRoot, const QString &KeyName, const QString &SubKeyRef, QString &KeyVal);

private:
    platform::Dialogs &m_dialogs;
    platform::RegistryFile m_registry;
};

} // namespace accessories
