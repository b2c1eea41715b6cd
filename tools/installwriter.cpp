/*
 * Puts finished byte strings on disk and builds such strings piece by piece, with failure kept as
 * state. One piece that cannot be encoded spoils the whole text: bytes() then gives nothing, which
 * write() turns into its error message. The first error stays and stops later writes, so a caller
 * can make a run of calls and look at error() at the end.
 */
#include "installwriter.h"

#include "shared/textforms.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace demo {

bool InstallWriter::write(const QString &relative, const std::optional<QByteArray> &bytes)
{
    if (!m_error.isEmpty())
        return false;
    const QString path = hostPath(relative);
    if (!bytes) {
        m_error = QStringLiteral("%1: a text that Windows-1252 cannot hold").arg(path);
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).path())) {
        m_error = QStringLiteral("cannot make the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit() renames it over the target, so a failed or
    // short write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool InstallWriter::fail(const QString &why)
{
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

TextLines &TextLines::add(const std::optional<QByteArray> &line)
{
    if (line)
        m_bytes += *line;
    else
        m_ok = false;
    return *this;
}

TextLines &TextLines::printed(const QString &text)
{
    return add(shared::rigastampa(text));
}

TextLines &TextLines::printed(qint64 number)
{
    return add(shared::rigastampa(number));
}

TextLines &TextLines::quoted(const QString &text)
{
    return add(shared::rigavirgolettata(text));
}

} // namespace demo
