#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace demo {

// Writes the files of an install folder, each whole and at once; keeps the
// first failure as a message.
class InstallWriter
{
public:
    explicit InstallWriter(const QString &hostFolder) : m_folder(hostFolder) {}

    QString hostPath(const QString &relative) const { return m_folder + QLatin1Char('/') + relative; }
    // `relative` uses "/"; missing folders are made. Nothing is written once a
    // write has failed. Nothing as bytes is a text the code page cannot hold.
    bool write(const QString &relative, const std::optional<QByteArray> &bytes);
    // Keeps a failure found before writing; always false.
    bool fail(const QString &why);
    QString error() const { return m_error; }

private:
    QString m_folder;
    QString m_error;
};

// The lines of a text file of the program: printed and quoted lines in
// Windows-1252; nothing once a text has no place in the code page.
class TextLines
{
public:
    TextLines &printed(const QString &text);
    TextLines &printed(qint64 number);
    TextLines &quoted(const QString &text);
    std::optional<QByteArray> bytes() const { return m_ok ? std::optional(m_bytes) : std::nullopt; }

private:
    TextLines &add(const std::optional<QByteArray> &line);

    QByteArray m_bytes;
    bool m_ok = true;
};

} // namespace demo
