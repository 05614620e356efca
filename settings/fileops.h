// SPDX-License-Identifier: GPL-3.0-or-later
// The seam of POSIX file operations under the settings file, the error box's texts for their failures, and
// the few helpers every user of the seam needs.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace gyrell {

// A failed open, read, write or close of the settings file. what() is the text shown in the error box,
// e.g. "Read beyond end of file", "File access denied", "Disk full".
struct InOutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The short text for a system error number, in the style of the texts above.
std::string Inouterrortext(int error);

// Throws the InOutError for a system error number.
[[noreturn]] void throwInOutError(int error);

// The file operations the settings file needs, so that tests can make any one of them fail. Each behaves as
// the POSIX call of its name: on failure it returns -1 and leaves the reason in errno.
class Fileops {
public:
    virtual ~Fileops() = default;
    virtual int stat(const std::string& path, struct stat& info) = 0;
    virtual int lstat(const std::string& path, struct stat& info) = 0;
    virtual int fstat(int fd, struct stat& info) = 0;
    virtual ssize_t readlink(const std::string& path, std::string& target) = 0;
    virtual int access(const std::string& path, int mode) = 0;
    virtual int open(const std::string& path, int flags, mode_t mode) = 0;
    virtual ssize_t read(int fd, void* buffer, size_t count) = 0;
    virtual ssize_t write(int fd, const void* buffer, size_t count) = 0;
    virtual ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) = 0;
    virtual int ftruncate(int fd, off_t length) = 0;
    virtual int flock(int fd, int operation) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int link(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    // The names in a directory, without "." and "..".
    virtual int listdir(const std::string& path, std::vector<std::string>& names) = 0;
    // Whether a process of that id exists, also one this program may not signal.
    virtual bool processexists(pid_t pid) = 0;
};

class Posixfileops : public Fileops {
public:
    int stat(const std::string& path, struct stat& info) override;
    int lstat(const std::string& path, struct stat& info) override;
    int fstat(int fd, struct stat& info) override;
    ssize_t readlink(const std::string& path, std::string& target) override;
    int access(const std::string& path, int mode) override;
    int open(const std::string& path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, size_t count) override;
    ssize_t write(int fd, const void* buffer, size_t count) override;
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override;
    int ftruncate(int fd, off_t length) override;
    int flock(int fd, int operation) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int link(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int listdir(const std::string& path, std::vector<std::string>& names) override;
    bool processexists(pid_t pid) override;
};

// Reads until `count` bytes are in or the file ends, reading on where a signal cut a read short. Returns the
// bytes read; `error` is the failed read's errno, or 0 when none failed.
std::size_t readUpTo(Fileops& ops, int fd, void* buffer, std::size_t count, int& error);

// Writes `count` bytes to a new file at `path`, flushed to disk and closed. False with errno when the file
// cannot be made (EEXIST when the name is taken); a failure after that removes the file and throws, a short
// write as "Disk full".
bool writeNewFile(Fileops& ops, const std::string& path, const void* bytes, std::size_t count, mode_t mode);

// Opens `path` with `flags`, without blocking on a FIFO or taking a terminal, and keeps it only when it is a
// regular file, whose status goes to `info`: -1 with errno otherwise, EACCES for anything but a regular file.
int openRegular(Fileops& ops, const std::string& path, int flags, struct stat& info);

// `path` with its symbolic links followed: the file a save replaces, so that a link is kept and still points
// to the new file. A missing file is named as it is. Throws InOutError for a link that cannot be read or a loop.
std::string followLinks(Fileops& ops, const std::string& path);

inline bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Closes a descriptor when the scope ends, also when a failure is thrown.
class Closer {
public:
    Closer(Fileops& ops, int fd) : ops_(ops), fd_(fd) {}
    ~Closer();
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;
    int release() { return std::exchange(fd_, -1); }
    // On the way that does not throw, so that only an unwinding closes in the destructor.
    int close() { return ops_.close(release()); }

private:
    Fileops& ops_;
    int fd_;
};

}  // namespace gyrell
