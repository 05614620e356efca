// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for the settings file's lock, and opening the file locked.
#include "filelock.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>

namespace gyrell {

namespace {

// Another copy saves in milliseconds; one that holds the lock longer is stopped or hung, and the quit must
// not wait for it for ever.
constexpr int Lockpatiencems = 5000;
constexpr int Lockbriefms = 50;

}  // namespace

int lockWaiting(Fileops& ops, int fd, int operation, Lockwait wait)
{
    const int patience = wait == Lockwait::Patient ? Lockpatiencems : Lockbriefms;
    for (int waited = 0;;) {
        if (ops.flock(fd, operation | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return 0;
        if (waited >= patience) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        waited += 5;
    }
}

int openLocked(Fileops& ops, const std::string& target, Lockwait wait)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat opened{};
        const int fd = openRegular(ops, target, O_RDWR, opened);
        if (fd < 0)
            return -1;
        Closer closer(ops, fd);
        if (lockWaiting(ops, fd, LOCK_EX, wait) != 0)
            throw Lockheld();
        struct stat named{};
        if (ops.stat(target, named) != 0)
            return -1;
        if (sameFile(named, opened))
            return closer.release();
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace gyrell
