#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A drive C of its own for one test: NEMTARO_DRIVE_C points into a temporary
// folder that holds programmi/Sabrel. With `demo` it holds a copy of the demo
// install; without, only the empty install folder.
class TestInstall
{
public:
    explicit TestInstall(bool demo = false);
    ~TestInstall();

    bool isValid() const { return m_valid; }
    QString driveC() const { return m_dir.path(); }
    // Host path of a file under programmi/Sabrel.
    QString host(const QString &relative) const;
    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;
    // A small sign picture <folder>/<code>.gif (PNG bytes: the loader goes by content).
    void writeSign(const QString &folder, const QString &code) const;
    static QByteArray pictureBytes();

private:
    QTemporaryDir m_dir;
    QByteArray m_oldDrive;
    bool m_valid = false;
};
