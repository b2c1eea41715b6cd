#pragma once
#include <QString>
#include <atomic>
#include <thread>

// A named pipe where the program expects a file. A reader that blocks in its
// open is freed after `patienceMs` by a writer that opens the pipe and closes
// it at once, so a test of such a reader fails instead of hanging.
class NamedPipe
{
public:
    explicit NamedPipe(const QString &hostPath, int patienceMs = 1500);
    ~NamedPipe();
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool isValid() const { return m_valid; }
    // A reader was found blocked in its open and had to be freed.
    bool readerBlocked() const { return m_blocked; }

private:
    QByteArray m_path;
    bool m_valid = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_blocked{false};
    std::thread m_freer;
};
