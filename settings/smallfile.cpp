// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and replacing a small file of the player's without ever blocking on it or replacing a non-file.
#include "smallfile.h"

#include "atomicsave.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace gyrell {

bool readSmallFile(Fileops& ops, const std::string& path, std::size_t limit, std::string& bytes)
{
    // Not even opened unless a regular file: a device may act on being opened.
    struct stat info{};
    if (ops.stat(path, info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > limit)
        return false;
    // Checked again once open, in case something else took the name since.
    struct stat opened{};
    const int fd = openRegular(ops, path, O_RDONLY, opened);
    if (fd < 0)
        return false;
    Closer closer(ops, fd);
    // One byte over the limit tells a file that grew since the check.
    std::string read(limit + 1, '\0');
    int error = 0;
    const std::size_t got = readUpTo(ops, fd, read.data(), read.size(), error);
    closer.close();  // nothing written, so nothing its failure could lose
    if (error != 0 || got > limit)
        return false;
    read.resize(got);
    bytes = std::move(read);
    return true;
}

bool saveSmallFile(Fileops& ops, const std::string& path, const std::string& bytes)
{
    try {
        const std::string target = followLinks(ops, path);
        mode_t mode = 0666;  // less the umask, as for any new file
        struct stat info{};
        if (ops.stat(target, info) == 0) {
            // The rename would turn a device, a FIFO or a directory into a file.
            if (!S_ISREG(info.st_mode))
                return false;
            // Nor may it replace a read-only file without asking.
            if (ops.access(target, W_OK) != 0)
                return false;
            mode = info.st_mode & 0777;
        } else if (errno != ENOENT) {
            return false;
        }
        removeStaleTemporaries(ops, target);
        return replaceWhole(ops, target, bytes.data(), bytes.size(), mode);
    } catch (const InOutError&) {
        return false;
    }
}

}  // namespace gyrell
