#include "platform/textfile.h"

#include "platform/drives.h"

#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

std::optional<QString> hostOrError(const QString &windowsPath, QString *error)
{
    auto host = resolve(windowsPath);
    if (!host)
        setError(error, QStringLiteral("L'unità del percorso %1 non è disponibile.").arg(windowsPath));
    return host;
}

} // namespace

std::optional<QByteArray> readWhole(const QString &windowsPath, QString *error)
{
    const auto host = hostOrError(windowsPath, error);
    if (!host)
        return std::nullopt;
    QFile file(*host);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Impossibile aprire il file %1.").arg(windowsPath));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("Impossibile leggere il file %1.").arg(windowsPath));
        return std::nullopt;
    }
    return bytes;
}

bool writeWhole(const QString &windowsPath, const QByteArray &bytes, QString *error)
{
    const auto host = hostOrError(windowsPath, error);
    if (!host)
        return false;
    QSaveFile file(*host);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        setError(error, QStringLiteral("Impossibile scrivere il file %1.").arg(windowsPath));
        return false;
    }
    return true;
}

bool appendBytes(const QString &windowsPath, const QByteArray &bytes, QString *error)
{
    const auto host = hostOrError(windowsPath, error);
    if (!host)
        return false;
    QFile file(*host);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush()) {
        setError(error, QStringLiteral("Impossibile scrivere il file %1.").arg(windowsPath));
        return false;
    }
    return true;
}

bool removeFile(const QString &windowsPath)
{
    const auto host = resolve(windowsPath);
    return host && QFile::remove(*host);
}

} // namespace platform
