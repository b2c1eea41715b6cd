#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>

namespace platform {

// A file opened for reading only if it is a regular file. The open never
// blocks, so a named pipe or a device where a file was expected cannot hang
// the program; fstat then tells what was opened. Closed when it goes.
class RegularFile
{
public:
    explicit RegularFile(const QString &hostPath);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Not open because nothing stands at the path.
    bool missing() const { return m_missing; }
    // The file's status as fstat gave it at the open.
    const struct stat &status() const { return m_status; }

    // Everything from the current position to the end, the size at the open
    // read in one call; nothing when a read fails.
    std::optional<QByteArray> readAll();
    // Up to `most` bytes from the current position into `into`: how many, 0
    // at the end, -1 when the read fails.
    qsizetype read(char *into, qsizetype most);

private:
    int m_fd = -1;
    bool m_missing = false;
    struct stat m_status = {};
};

} // namespace platform
