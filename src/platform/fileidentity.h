#pragma once
#include <QtGlobal>
#include <sys/stat.h>

namespace platform {

// What tells one state of a file from another without reading it: a copy kept
// of its contents holds while these are unchanged.
struct FileIdentity
{
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = -1;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;

    static FileIdentity of(const struct stat &st)
    {
        return {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                qint64(st.st_mtim.tv_nsec)};
    }
    bool operator==(const FileIdentity &) const = default;
};

} // namespace platform
