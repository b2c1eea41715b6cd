/*
 * Resolves a program's Windows path and requires a regular file before starting it; a page arrives
 * as a host path and goes out as a file URL.
 */
#include "platform/launch.h"

#include "platform/drives.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform {

bool startProgram(const QString &windowsPath)
{
    const auto host = resolve(windowsPath);
    if (!host || !QFileInfo(*host).isFile())
        return false;
    return QProcess::startDetached(*host, {});
}

bool openPage(const QString &hostPath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(hostPath));
}

} // namespace platform
