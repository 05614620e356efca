// SPDX-License-Identifier: GPL-3.0-or-later
// The real file operations, one call of which can be told to fail or to kill the "process": how the tests reach
// the error paths as root and stop a save at any step.
#pragma once

#include "fileops.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gyrell::testing {

class Faultyfileops : public Posixfileops {
public:
    enum class Op { Stat, Access, Open, Fstat, Read, Write, Fsync, Close, Rename, Link, Lock };

    std::optional<Op> failing;  // fails once, after `skip` calls of it have gone through
    int skip = 0;
    int error = EIO;            // 0: a read ends early, a write stores only half
    bool durable = true;        // false skips fsync, for the tests that save thousands of times
    // A folder where no new name can be made (files in it may still be written): creating, linking and
    // renaming fail with EACCES, as in a read-only folder without root's privileges.
    bool readonlyFolder = false;
    int linkError = 0;          // every link fails with it: a file system without hard links (EPERM)
    int readError = 0;          // every read fails with it: a file on blocks that can no longer be read (EIO)
    bool lockHeld = false;      // every flock fails with EWOULDBLOCK, as while another holder keeps the lock
    int flocks = 0;             // the flock calls made
    int killAt = -1;            // the call, counted over all operations from 0, at which Killed is thrown
    int calls = 0;
    // What reached the disk and in which order: "fsync <name>", "link <from> <to>", "rename <from> <to>", with
    // file names only and "<dir>" for a directory.
    std::vector<std::string> journal;

    // Thrown in place of a call, so that nothing after it runs: what a SIGKILL at that instant leaves on disk.
    struct Killed {};

    int stat(const std::string& path, struct stat& info) override
    {
        step();
        return fails(Op::Stat) ? refuse() : Posixfileops::stat(path, info);
    }
    int lstat(const std::string& path, struct stat& info) override
    {
        step();
        return Posixfileops::lstat(path, info);
    }
    int fstat(int fd, struct stat& info) override
    {
        step();
        return fails(Op::Fstat) ? refuse() : Posixfileops::fstat(fd, info);
    }
    int link(const std::string& from, const std::string& to) override
    {
        step();
        if (fails(Op::Link))
            return refuse();
        if (readonlyFolder)
            return denied();
        if (linkError != 0) {
            errno = linkError;
            return -1;
        }
        journal.push_back("link " + nameOf(from) + " " + nameOf(to));
        return Posixfileops::link(from, to);
    }
    int unlink(const std::string& path) override
    {
        step();
        return readonlyFolder ? denied() : Posixfileops::unlink(path);
    }
    int access(const std::string& path, int mode) override
    {
        step();
        return fails(Op::Access) ? refuse() : Posixfileops::access(path, mode);
    }
    int open(const std::string& path, int flags, mode_t mode) override
    {
        step();
        if (fails(Op::Open))
            return refuse();
        if (readonlyFolder && (flags & O_CREAT))
            return denied();
        const int fd = Posixfileops::open(path, flags, mode);
        if (fd >= 0)
            names_[fd] = (flags & O_DIRECTORY) ? "<dir>" : nameOf(path);
        return fd;
    }
    ssize_t read(int fd, void* buffer, size_t count) override
    {
        step();
        if (fails(Op::Read))
            return error == 0 ? 0 : refuse();
        if (readError != 0) {
            errno = readError;
            return -1;
        }
        return Posixfileops::read(fd, buffer, count);
    }
    ssize_t write(int fd, const void* buffer, size_t count) override
    {
        step();
        if (fails(Op::Write))
            return error == 0 ? Posixfileops::write(fd, buffer, count / 2) : refuse();
        return Posixfileops::write(fd, buffer, count);
    }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override
    {
        step();
        if (fails(Op::Write))
            return error == 0 ? Posixfileops::pwrite(fd, buffer, count / 2, offset) : refuse();
        journal.push_back("pwrite " + names_[fd]);
        return Posixfileops::pwrite(fd, buffer, count, offset);
    }
    int ftruncate(int fd, off_t length) override
    {
        step();
        return Posixfileops::ftruncate(fd, length);
    }
    int flock(int fd, int operation) override
    {
        step();
        ++flocks;
        if (lockHeld) {
            errno = EWOULDBLOCK;
            return -1;
        }
        return fails(Op::Lock) ? refuse() : Posixfileops::flock(fd, operation);
    }
    int fsync(int fd) override
    {
        step();
        if (fails(Op::Fsync))
            return refuse();
        journal.push_back("fsync " + names_[fd]);
        return durable ? Posixfileops::fsync(fd) : 0;
    }
    int close(int fd) override
    {
        step();
        if (fails(Op::Close)) {
            Posixfileops::close(fd);  // the descriptor is gone even when close reports an error
            return refuse();
        }
        return Posixfileops::close(fd);
    }
    int rename(const std::string& from, const std::string& to) override
    {
        step();
        if (fails(Op::Rename))
            return refuse();
        if (readonlyFolder)
            return denied();
        journal.push_back("rename " + nameOf(from) + " " + nameOf(to));
        return Posixfileops::rename(from, to);
    }

private:
    std::map<int, std::string> names_;

    static std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    void step()
    {
        if (calls++ == killAt)
            throw Killed{};
    }
    bool fails(Op op)
    {
        if (failing != op)
            return false;
        if (skip > 0) {
            --skip;
            return false;
        }
        failing.reset();
        return true;
    }
    static int denied()
    {
        errno = EACCES;
        return -1;
    }
    int refuse()
    {
        errno = error;
        return -1;
    }
};

}  // namespace gyrell::testing
