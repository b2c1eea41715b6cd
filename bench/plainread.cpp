/*
 * Times two ways of reading a whole file through system calls, without Qt's own file buffering.
 * The first reads within this process; the second pays for starting a program as well, so the two
 * are not interchangeable as a baseline.
 */
#include "plainread.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

double chunkedReadMs(const QString &hostPath)
{
    // Static, so its allocation and first touch are not paid again by later calls.
    static std::vector<char> buffer(128 * 1024);
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(QFile::encodeName(hostPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    ssize_t n = 0;
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0) {
    }
    ::close(fd);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // read() ends the loop with 0 at the end of the file and with a negative value on an error.
    return n == 0 ? ms : -1;
}

double catMs(const QString &hostPath)
{
    const QByteArray path = QFile::encodeName(hostPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char cat[] = "cat";
    char *argv[] = {cat, const_cast<char *>(path.constData()), nullptr};
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, "cat", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Waiting belongs to the timed span: posix_spawnp returns while cat may still be reading.
    if (started != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}
