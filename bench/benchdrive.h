#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A drive C of the benchmark's own: the install folder with a picture for
// every sign code, and a synthetic dizio.txt.
class BenchDrive
{
public:
    BenchDrive();
    ~BenchDrive();
    bool isValid() const { return m_valid; }
    QString host(const QString &relative) const;

    // Writes a dictionary of `entries` synthetic entries; returns its bytes.
    QByteArray writeDictionary(int entries);
    // Puts the dictionary last written back, byte for byte, with its old time stamp.
    void restoreDictionary();

private:
    void writeFile(const QString &relative, const QByteArray &bytes) const;

    QTemporaryDir m_dir;
    QByteArray m_oldDrive;
    QByteArray m_dictionary;
    bool m_valid = false;
};
