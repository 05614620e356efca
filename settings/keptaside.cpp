// SPDX-License-Identifier: GPL-3.0-or-later
// The backup names of unreadable settings files, reused where they hold the same bytes and never replaced.
#include "keptaside.h"
#include "say.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>

namespace gyrell {

namespace {

// A name kept aside: numbered after the first so that an older one is never replaced.
std::string backupName(const std::string& target, int n)
{
    return target + ".bak" + (n == 0 ? std::string() : "." + std::to_string(n));
}
constexpr int Backuplimit = 1000;

// Whether the file at `path` holds exactly the bytes the read found; a read that failed matches nothing.
bool sameContent(Fileops& ops, const std::string& path, const Diskrecord& disk)
{
    if (disk.error != 0)
        return false;
    const int fd = ops.open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    Closer closer(ops, fd);
    std::vector<unsigned char> bytes(disk.got + 1);  // one more, to tell a longer file
    int error = 0;
    const std::size_t got = readUpTo(ops, fd, bytes.data(), bytes.size(), error);
    if (error != 0)
        return false;
    closer.close();
    return got == disk.got && std::memcmp(bytes.data(), &disk.record, got) == 0;
}

}  // namespace

Keptfile keepAside(Fileops& ops, const std::string& target, const Diskrecord& disk, bool mayMove)
{
    struct stat self{};
    if (ops.stat(target, self) != 0)
        throwInOutError(errno);
    for (int n = 0; n < Backuplimit; ++n) {
        const std::string name = backupName(target, n);
        struct stat info{};
        if (ops.lstat(name, info) == 0) {
            if (S_ISREG(info.st_mode) && (sameFile(info, self) || sameContent(ops, name, disk)))
                return {name, Keptfile::How::Reused};
            continue;
        }
        if (errno != ENOENT)
            throwInOutError(errno);
        if (disk.error == 0) {
            // Flushed, since the old file may be replaced as soon as the save has kept it.
            if (writeNewFile(ops, name, &disk.record, disk.got, self.st_mode & 0777))
                return {name, Keptfile::How::Copied};
            if (errno == EEXIST)
                continue;  // another copy took the name just now
            throwInOutError(errno);
        }
        if (!mayMove)
            throwInOutError(disk.error);
        if (ops.rename(target, name) != 0)
            throwInOutError(errno);
        return {name, Keptfile::How::Moved};
    }
    throw InOutError(say("Files", "Too many kept files"));
}

void putBack(Fileops& ops, const Keptfile& kept, const std::string& target)
{
    if (kept.how == Keptfile::How::Moved)
        ops.rename(kept.name, target);
    else if (kept.how == Keptfile::How::Copied)
        ops.unlink(kept.name);
}

}  // namespace gyrell
