/*
 * Starts the system information program that the registry names, and shows a message when none is
 * found or the start fails. StartSysInfo asks GetKeyValue first for the program's full path, then
 * for its folder. GetKeyValue turns stored text or a 32-bit number into a string.
 */
#include "accessories/sysinfo.h"

#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/launch.h"

namespace accessories {
namespace {

constexpr qsizetype bufferSize = 1024;

} // namespace

void SysInfo::StartSysInfo()
{
    QString path;
    bool found = GetKeyValue(platform::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                             QStringLiteral("PATH"), path);
    if (!found) {
        // This key names a folder, so the program name is appended, once the file has been seen to
        // exist there.
        found = GetKeyValue(platform::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                            QStringLiteral("MSINFO"), path)
                && platform::fileExists(path + QStringLiteral("\\MSINFO32.EXE"));
        if (found)
            path += QStringLiteral("\\MSINFO32.EXE");
    }
    if (found && platform::startProgram(path))
        return;
    m_dialogs.message(QStringLiteral("Le informazioni sul sistema non sono disponibili in questa fase"),
                      platform::Buttons::Ok, platform::Icon::None, 1, QStringLiteral("Nemtaro"));
}

bool SysInfo::GetKeyValue(platform::RegRoot KeyRoot, const QString &KeyName, const QString &SubKeyRef, QString &KeyVal)
{
    // read access is all the stand-in grants, and all a lookup needs
    const auto key = m_registry.open(KeyRoot, KeyName, platform::KEY_READ);
    const auto value = key ? key->query(SubKeyRef) : std::nullopt;
    // A missing key, a missing value and data over 1024 bytes end alike, with KeyVal emptied.
    if (!value || value->data.size() > bufferSize) {
        KeyVal.clear();
        return false;
    }
    QByteArray buffer = value->data;
    // Dropping a closing zero byte does a number no harm: 258 is stored as 2, 1, 0, 0, and the
    // three bytes left still give 2 + 1 * 256.
    if (!buffer.isEmpty() && buffer.back() == '\0')
        buffer.chop(1);
    if (value->kind == platform::REG_SZ) {
        KeyVal = platform::fromCp1252(buffer);
    } else if (value->kind == platform::REG_DWORD) {
        quint32 number = 0;
        for (qsizetype i = 0; i < buffer.size() && i < 4; ++i)
            number |= quint32(quint8(buffer[i])) << (8 * i);
        KeyVal = QString::number(number);
    }
    return true;
}

} // namespace accessories
