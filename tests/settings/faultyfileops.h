// The real file operations, one call of which can be told to fail: how the tests reach the error paths as root.
#pragma once

#include "configfile.h"

#include <cerrno>
#include <optional>

namespace gyrell::testing {

class Faultyfileops : public Posixfileops {
public:
    enum class Op { Stat, Access, Open, Read, Write, Fsync, Close, Rename };

    std::optional<Op> failing;  // fails once, after `skip` calls of it have gone through
    int skip = 0;
    int error = EIO;            // 0: a read ends early, a write stores only half
    bool durable = true;        // false skips fsync, for the tests that save thousands of times

    int stat(const std::string& path, struct stat& info) override
    {
        return fails(Op::Stat) ? refuse() : Posixfileops::stat(path, info);
    }
    int access(const std::string& path, int mode) override
    {
        return fails(Op::Access) ? refuse() : Posixfileops::access(path, mode);
    }
    int open(const std::string& path, int flags, mode_t mode) override
    {
        return fails(Op::Open) ? refuse() : Posixfileops::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, size_t count) override
    {
        if (fails(Op::Read))
            return error == 0 ? 0 : refuse();
        return Posixfileops::read(fd, buffer, count);
    }
    ssize_t write(int fd, const void* buffer, size_t count) override
    {
        if (fails(Op::Write))
            return error == 0 ? Posixfileops::write(fd, buffer, count / 2) : refuse();
        return Posixfileops::write(fd, buffer, count);
    }
    int fsync(int fd) override
    {
        if (fails(Op::Fsync))
            return refuse();
        return durable ? Posixfileops::fsync(fd) : 0;
    }
    int close(int fd) override
    {
        if (fails(Op::Close)) {
            Posixfileops::close(fd);  // the descriptor is gone even when close reports an error
            return refuse();
        }
        return Posixfileops::close(fd);
    }
    int rename(const std::string& from, const std::string& to) override
    {
        return fails(Op::Rename) ? refuse() : Posixfileops::rename(from, to);
    }

private:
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
    int refuse()
    {
        errno = error;
        return -1;
    }
};

}  // namespace gyrell::testing
