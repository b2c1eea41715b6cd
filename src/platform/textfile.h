#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Whole-file access by Windows path. Files are opened and closed within the call.
// The error texts are Italian, ready to be shown to the user.

// The file's bytes, or nothing when it does not exist, cannot be read or is
// no regular file (a folder, a named pipe, a device).
std::optional<QByteArray> readWhole(const QString &windowsPath, QString *error = nullptr);

// Replaces the file with `bytes`: written aside, then renamed over the old one,
// so a failed write leaves the old file whole (and nothing beside it). The new
// file keeps the old one's mode; through a symbolic link the file it names is
// replaced and the link stays.
bool writeWhole(const QString &windowsPath, const QByteArray &bytes, QString *error = nullptr);

// Adds `bytes` at the end of the file, creating it when missing; a failed
// append leaves the file as it was. Only a regular file is appended to.
bool appendBytes(const QString &windowsPath, const QByteArray &bytes, QString *error = nullptr);

bool removeFile(const QString &windowsPath);

} // namespace platform
