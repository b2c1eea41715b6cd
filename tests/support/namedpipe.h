#pragma once
#include <QString>
#include <atomic>
#include <thread>

// A named pipe where the program expects a file. A reader or a writer that
// blocks in its open is freed after `patienceMs`, so a test of it fails
// instead of hanging: readers by a writer that opens the pipe and closes it
// at once, writers by a reader that stays until the pipe goes.
class NamedPipe
{
public:
    explicit NamedPipe(const QString &hostPath, int patienceMs = 1500);
    ~NamedPipe();
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool isValid() const { return m_valid; }
    int patienceMs() const { return m_patienceMs; }
    // A reader was found blocked in its open and had to be freed.
    bool readerBlocked() const { return m_blocked; }

private:
    QByteArray m_path;
    int m_patienceMs;
    bool m_valid = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_blocked{false};
    std::thread m_freer;
};
