// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX calls behind the file seam, the texts for their errors, and the read loop of both readers.
#include "fileops.h"
#include "say.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace gyrell {

// Several errno values share one text (EACCES and EISDIR both read "File access denied"), so the
// text cannot tell them apart again. Code that chooses by cause, as savesInPlace does, has to test
// the number before it is turned into an exception.
std::string Inouterrortext(int error)
{
    switch (error) {
    case ENOENT: return say("Files", "File not found");
    case ENOTDIR: return say("Files", "Path not found");
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EISDIR: return say("Files", "File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return say("Files", "Disk full");
    case EMFILE:
    case ENFILE: return say("Files", "Too many open files");
    case EIO: return say("Files", "I/O error");
    case EBADF: return say("Files", "File not open");
    case ELOOP: return say("Files", "Too many symbolic links");
    case ENAMETOOLONG: return say("Files", "File name too long");
    case ENOMEM: return say("Files", "Not enough memory");
    default: {
        // strerror's texts are already short capitalised phrases without a full stop.
        const char* text = std::strerror(error);
        return text != nullptr ? text : fill(say("Files", "I/O error %1"), {std::to_string(error)});
    }
    }
}

void throwInOutError(int error) { throw InOutError(Inouterrortext(error)); }

// These forwarders add no retry and leave errno as the system call set it. Callers rely on that:
// readUpTo and lockWaiting test for EINTR themselves. The leading :: is needed because the member
// of the same name would otherwise be found first.
int Posixfileops::stat(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info); }
int Posixfileops::lstat(const std::string& path, struct stat& info) { return ::lstat(path.c_str(), &info); }
int Posixfileops::fstat(int fd, struct stat& info) { return ::fstat(fd, &info); }
int Posixfileops::access(const std::string& path, int mode) { return ::access(path.c_str(), mode); }
int Posixfileops::open(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }
ssize_t Posixfileops::read(int fd, void* buffer, size_t count) { return ::read(fd, buffer, count); }
ssize_t Posixfileops::write(int fd, const void* buffer, size_t count) { return ::write(fd, buffer, count); }
ssize_t Posixfileops::pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    return ::pwrite(fd, buffer, count, offset);
}
int Posixfileops::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int Posixfileops::flock(int fd, int operation) { return ::flock(fd, operation); }
int Posixfileops::fsync(int fd) { return ::fsync(fd); }
int Posixfileops::close(int fd) { return ::close(fd); }
int Posixfileops::rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }
int Posixfileops::link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()); }
int Posixfileops::unlink(const std::string& path) { return ::unlink(path.c_str()); }
// Signal 0 delivers nothing and only checks the process. EPERM still means that it exists, but
// belongs to someone this user may not signal.
bool Posixfileops::processexists(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

int Posixfileops::listdir(const std::string& path, std::vector<std::string>& names)
{
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr)
        return -1;
    // Cleared only once the directory is open, so a failed call leaves the caller's list as it
    // was. The entries are bare names, without `path` in front.
    names.clear();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return 0;
}

ssize_t Posixfileops::readlink(const std::string& path, std::string& target)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return n;
        // readlink adds no terminator and cuts a long target without an error, so a full buffer
        // proves nothing. A target of exactly 256 bytes fills the first buffer and is read again
        // into 512.
        if (static_cast<size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(n));
            return n;
        }
        buffer.resize(buffer.size() * 2);  // the link may have been cut short
    }
}

// Tells a short file from a failed read: with 1300 bytes wanted and 800 in the file it returns 800
// with `error` 0, while a failing read sets `error` and still counts the bytes before it. The
// buffer past the count is left untouched.
std::size_t readUpTo(Fileops& ops, int fd, void* buffer, std::size_t count, int& error)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    error = 0;
    while (got < count) {
        const ssize_t n = ops.read(fd, bytes + got, count - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// False, with errno set, means only that the open failed, for instance because O_EXCL found the
// name taken. Any later failure removes the new file and throws, so true means written, flushed
// and closed.
bool writeNewFile(Fileops& ops, const std::string& path, const void* bytes, std::size_t count, mode_t mode)
{
    const int fd = ops.open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    int error = -1;  // -1 while all goes well; 0 for a short write, which means the disk is full
    const ssize_t written = ops.write(fd, bytes, count);
    if (written < 0)
        error = errno;
    else if (static_cast<std::size_t>(written) < count)
        error = 0;
    else if (ops.fsync(fd) != 0)
        error = errno;
    if (error < 0) {
        if (ops.close(fd) == 0)
            return true;
        error = errno;  // the close's own report of lost data
    } else {
        ops.close(fd);
    }
    ops.unlink(path);
    if (error == 0)
        throw InOutError(say("Files", "Disk full"));
    throwInOutError(error);
}

int openRegular(Fileops& ops, const std::string& path, int flags, struct stat& info)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO, and O_NOCTTY keeps a terminal from
    // becoming the controlling one. The type is then checked on the descriptor, which a rename of
    // the path cannot change.
    const int fd = ops.open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    Closer closer(ops, fd);
    if (ops.fstat(fd, info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode)) {
        errno = EACCES;
        return -1;
    }
    return closer.release();
}

std::string followLinks(Fileops& ops, const std::string& path)
{
    std::string name = path;
    // Each round follows one link, so a chain of 39 still resolves in the fortieth round, and a
    // longer one or a loop ends in ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info{};
        if (ops.lstat(name, info) != 0 || !S_ISLNK(info.st_mode))
            return name;  // a missing file is created where it is named; other failures show up at the caller
        std::string target;
        if (ops.readlink(name, target) < 0)
            throwInOutError(errno);
        // A relative target counts from the link's own folder: "saves/a" pointing to "../b"
        // becomes "saves/../b".
        if (target.empty() || target.front() != '/') {
            const auto slash = name.rfind('/');
            if (slash != std::string::npos)
                target = name.substr(0, slash + 1) + target;
        }
        name = std::move(target);
    }
    throwInOutError(ELOOP);
}

// Callers test errno after the descriptor is closed: saveMerged tries again when openLocked fails
// with ENOENT, which a failing close here could otherwise overwrite.
Closer::~Closer()
{
    const int error = errno;  // the reason a caller returns with
    if (fd_ >= 0)
        ops_.close(fd_);
    errno = error;
}

}  // namespace gyrell
