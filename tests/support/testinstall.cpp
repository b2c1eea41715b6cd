/*
 * Gives a test its own drive C by pointing NEMTARO_DRIVE_C at a temporary folder, and reads and
 * writes files below its install folder. The constructor saves the old value and the destructor
 * puts it back, so instances that overlap must end in reverse order.
 */
#include "testinstall.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <filesystem>

#ifndef NEMTARO_DEMO_TEMPLATE
#define NEMTARO_DEMO_TEMPLATE ""
#endif

namespace {

bool copyTree(const QString &from, const QString &to)
{
    // plain copies: QFile::copy syncs every file, which makes 742 pictures slow
    std::error_code error;
    // The error_code overload reports a failed copy through error instead of throwing.
    std::filesystem::copy(from.toStdString(), to.toStdString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    return !error && QDir(from).exists();
}

} // namespace

TestInstall::TestInstall(bool demo)
    : m_oldDrive(qgetenv("NEMTARO_DRIVE_C"))
{
    // Without a folder the variable keeps its old value and isValid() stays false.
    if (!m_dir.isValid())
        return;
    qputenv("NEMTARO_DRIVE_C", m_dir.path().toLocal8Bit());
    if (demo) {
        // the build makes the demo install once; each test takes a copy
        m_valid = copyTree(QStringLiteral(NEMTARO_DEMO_TEMPLATE), m_dir.path());
    } else {
        m_valid = QDir(m_dir.path()).mkpath(QStringLiteral("programmi/Sabrel"));
    }
}

TestInstall::~TestInstall()
{
    // A null array means the variable was not set at all, as opposed to set but empty; it is then
    // removed again.
    if (m_oldDrive.isNull())
        qunsetenv("NEMTARO_DRIVE_C");
    else
        qputenv("NEMTARO_DRIVE_C", m_oldDrive);
}

QString TestInstall::host(const QString &relative) const
{
    return m_dir.path() + QStringLiteral("/programmi/Sabrel/") + relative;
}

void TestInstall::write(const QString &relative, const QByteArray &bytes) const
{
    const QString path = host(relative);
    // Creates missing parent folders, because QFile::open does not.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray TestInstall::read(const QString &relative) const
{
    QFile file(host(relative));
    // A file that cannot be opened reads the same as an empty one; exists() tells them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestInstall::exists(const QString &relative) const
{
    return QFileInfo::exists(host(relative));
}

QByteArray TestInstall::pictureBytes()
{
    // Encoded on the first call and shared by later ones.
    static const QByteArray bytes = [] {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return out;
    }();
    return bytes;
}

void TestInstall::writeSign(const QString &folder, const QString &code) const
{
    write(folder + QLatin1Char('/') + code + QStringLiteral(".gif"), pictureBytes());
}
