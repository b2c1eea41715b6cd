/*
 * Makes a FIFO and runs a thread beside the test that, once the deadline has passed, opens the
 * pipe from both ends without blocking, so whoever is stuck gets free.
 */
#include "namedpipe.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NamedPipe::NamedPipe(const QString &hostPath, int patienceMs)
    : m_path(QFile::encodeName(hostPath))
    , m_patienceMs(patienceMs)
{
    m_valid = ::mkfifo(m_path.constData(), 0644) == 0;
    if (!m_valid)
        return;
    m_freer = std::thread([this] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_patienceMs);
        int reader = -1;
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // succeeds only while some reader holds the pipe: before our own
            // reader, that is one waiting in its open
            const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                if (reader < 0)
                    m_blocked = true;
                ::close(writer);
            }
            // Opened after the first try at writing, so a success there cannot come from this
            // descriptor; kept open, it lets blocked writers through.
            if (reader < 0)
                reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        }
        if (reader >= 0)
            ::close(reader);
    });
}

NamedPipe::~NamedPipe()
{
    // Set before the join, since the thread loops until it sees it.
    m_done = true;
    if (m_freer.joinable())
        m_freer.join();
}
