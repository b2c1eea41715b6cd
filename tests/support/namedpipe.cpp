#include "namedpipe.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NamedPipe::NamedPipe(const QString &hostPath, int patienceMs)
    : m_path(QFile::encodeName(hostPath))
{
    m_valid = ::mkfifo(m_path.constData(), 0644) == 0;
    if (!m_valid)
        return;
    m_freer = std::thread([this, patienceMs] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // succeeds only while some reader holds the pipe, that is waits in its open
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_blocked = true;
                ::close(fd);
            }
        }
    });
}

NamedPipe::~NamedPipe()
{
    m_done = true;
    if (m_freer.joinable())
        m_freer.join();
}
