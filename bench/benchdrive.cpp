#include "benchdrive.h"

#include "syntheticdictionary.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

BenchDrive::BenchDrive()
    : m_oldDrive(qgetenv("NEMTARO_DRIVE_C"))
{
    if (!m_dir.isValid() || !QDir().mkpath(host(QStringLiteral("GR"))))
        return;
    qputenv("NEMTARO_DRIVE_C", m_dir.path().toLocal8Bit());
    // sign pictures of the demo's size; the loader goes by content, so PNG bytes serve
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    for (const QString &code : synthetic::signCodes())
        writeFile(QStringLiteral("GR/") + code + QStringLiteral(".gif"), png);
    m_valid = true;
}

BenchDrive::~BenchDrive()
{
    if (m_oldDrive.isNull())
        qunsetenv("NEMTARO_DRIVE_C");
    else
        qputenv("NEMTARO_DRIVE_C", m_oldDrive);
}

QString BenchDrive::host(const QString &relative) const
{
    return m_dir.path() + QStringLiteral("/programmi/Sabrel/") + relative;
}

void BenchDrive::writeFile(const QString &relative, const QByteArray &bytes) const
{
    QFile file(host(relative));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray BenchDrive::writeDictionary(int entries)
{
    m_dictionary = synthetic::dictionary(entries);
    restoreDictionary();
    return m_dictionary;
}

void BenchDrive::restoreDictionary()
{
    writeFile(QStringLiteral("dizio.txt"), m_dictionary);
    // a dictionary edited long before the actions timed: the store trusts its
    // time stamp at once instead of comparing the bytes of a file just written
    QFile file(host(QStringLiteral("dizio.txt")));
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}
