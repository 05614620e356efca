// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the game by the kill test only: kills it with SIGKILL just before the Nth file operation of its
// settings save, so that every step of the save can be interrupted without a hook in the program.
//
// KILLAT_STEP=N: the operation counted from 0, where operation 0 is the creation of the save's temporary file and
// the count goes on over every later open of a settings file or a directory, every write, fsync and close of what
// those opened, and every link, rename and unlink of a settings file name. Unset or negative: never kill.
// KILLAT_LOG=<file>: appends one line per counted operation, so a run that is not killed tells how many there are.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int armed;
static long counted;
static unsigned char tracked[4096];

static int ours(const char* path) { return path != NULL && strstr(path, "gyrell.cfg") != NULL; }

static int isTracked(int fd) { return armed && fd >= 0 && fd < (int)sizeof tracked && tracked[fd]; }

static void track(int fd, int on)
{
    if (fd >= 0 && fd < (int)sizeof tracked)
        tracked[fd] = (unsigned char)on;
}

// Called before the operation runs: the operations before it have had their effect, this one has not.
static void step(const char* what, const char* detail)
{
    const char* log = getenv("KILLAT_LOG");
    if (log != NULL) {
        FILE* out = fopen(log, "a");
        if (out != NULL) {
            fprintf(out, "%ld %s %s\n", counted, what, detail != NULL ? detail : "");
            fclose(out);
        }
    }
    const char* at = getenv("KILLAT_STEP");
    if (at != NULL && atol(at) == counted)
        kill(getpid(), SIGKILL);
    ++counted;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int openCommon(int dirfd, const char* path, int flags, mode_t mode)
{
    if (!armed && ours(path) && (flags & O_CREAT) && strstr(path, ".tmp") != NULL)
        armed = 1;
    const int counts = armed && (ours(path) || (flags & O_DIRECTORY));
    if (counts)
        step("open", path);
    static int (*next)(int, const char*, int, ...);
    if (next == NULL)
        next = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    const int fd = next(dirfd, path, flags, mode);
    if (counts)
        track(fd, 1);
    return fd;
}

static mode_t modeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openCommon(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openCommon(AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openCommon(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openCommon(dirfd, path, flags, mode);
}

int __open_2(const char* path, int flags) { return openCommon(AT_FDCWD, path, flags, 0); }
int __open64_2(const char* path, int flags) { return openCommon(AT_FDCWD, path, flags, 0); }

ssize_t write(int fd, const void* buffer, size_t count)
{
    if (isTracked(fd))
        step("write", NULL);
    return NEXT(write)(fd, buffer, count);
}

int fsync(int fd)
{
    if (isTracked(fd))
        step("fsync", NULL);
    return NEXT(fsync)(fd);
}

int fdatasync(int fd)
{
    if (isTracked(fd))
        step("fdatasync", NULL);
    return NEXT(fdatasync)(fd);
}

int close(int fd)
{
    if (isTracked(fd)) {
        step("close", NULL);
        track(fd, 0);
    }
    return NEXT(close)(fd);
}

int link(const char* from, const char* to)
{
    if (armed && (ours(from) || ours(to)))
        step("link", to);
    return NEXT(link)(from, to);
}

int linkat(int fromdir, const char* from, int todir, const char* to, int flags)
{
    if (armed && (ours(from) || ours(to)))
        step("link", to);
    return NEXT(linkat)(fromdir, from, todir, to, flags);
}

int rename(const char* from, const char* to)
{
    if (armed && (ours(from) || ours(to)))
        step("rename", to);
    return NEXT(rename)(from, to);
}

int renameat(int fromdir, const char* from, int todir, const char* to)
{
    if (armed && (ours(from) || ours(to)))
        step("rename", to);
    return NEXT(renameat)(fromdir, from, todir, to);
}

int unlink(const char* path)
{
    if (armed && ours(path))
        step("unlink", path);
    return NEXT(unlink)(path);
}

int unlinkat(int dirfd, const char* path, int flags)
{
    if (armed && ours(path))
        step("unlink", path);
    return NEXT(unlinkat)(dirfd, path, flags);
}
