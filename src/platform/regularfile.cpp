/*
 * Checks and reads a file through one descriptor, so the status describes the very file that is
 * read. Both reads advance the same offset, each going on where the last one stopped.
 */
#include "platform/regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

RegularFile::RegularFile(const QString &hostPath)
{
    // O_NONBLOCK keeps a FIFO without a writer from blocking the open, so that the fstat below can
    // turn it away.
    m_fd = ::open(QFile::encodeName(hostPath).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        m_missing = errno == ENOENT || errno == ENOTDIR;
        return;
    }
    if (::fstat(m_fd, &m_status) != 0 || !S_ISREG(m_status.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
    }
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<QByteArray> RegularFile::readAll()
{
    if (m_fd < 0)
        return std::nullopt;
    // the size it had at the open in one read, then whatever it gained since
    QByteArray bytes(qsizetype(m_status.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    char tail[16384];
    for (;;) {
        // Once full, reads go to tail and are appended, which keeps got equal to the size; only a
        // read of 0 bytes ends the loop.
        const bool full = got == bytes.size();
        char *into = full ? tail : bytes.data() + got;
        const size_t room = full ? sizeof tail : size_t(bytes.size() - got);
        const ssize_t n = ::read(m_fd, into, room);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        if (full)
            bytes.append(tail, n);
        got += n;
    }
    // Cuts the unwritten end when the file shrank after the open.
    bytes.truncate(got);
    return bytes;
}

qsizetype RegularFile::read(char *into, qsizetype most)
{
    if (m_fd < 0)
        return -1;
    for (;;) {
        const ssize_t n = ::read(m_fd, into, size_t(most));
        if (n >= 0 || errno != EINTR)
            return n < 0 ? -1 : qsizetype(n);
    }
}

} // namespace platform
