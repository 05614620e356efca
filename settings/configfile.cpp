// SPDX-License-Identifier: GPL-3.0-or-later
// Loadprefs and Saveprefs over a thin seam of POSIX file operations.
#include "configfile.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace gyrell {

std::string Inouterrortext(int error)
{
    switch (error) {
    case ENOENT: return "File not found";
    case ENOTDIR: return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EISDIR: return "File access denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "Disk full";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case EIO: return "I/O error";
    case EBADF: return "File not open";
    case ELOOP: return "Too many symbolic links";
    case ENAMETOOLONG: return "File name too long";
    case ENOMEM: return "Not enough memory";
    default: {
        // strerror's texts are already short capitalised phrases without a full stop.
        const char* text = std::strerror(error);
        return text != nullptr ? text : "I/O error " + std::to_string(error);
    }
    }
}

int Posixfileops::stat(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info); }
int Posixfileops::lstat(const std::string& path, struct stat& info) { return ::lstat(path.c_str(), &info); }
int Posixfileops::fstat(int fd, struct stat& info) { return ::fstat(fd, &info); }
int Posixfileops::access(const std::string& path, int mode) { return ::access(path.c_str(), mode); }
int Posixfileops::open(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }
ssize_t Posixfileops::read(int fd, void* buffer, size_t count) { return ::read(fd, buffer, count); }
ssize_t Posixfileops::write(int fd, const void* buffer, size_t count) { return ::write(fd, buffer, count); }
int Posixfileops::fsync(int fd) { return ::fsync(fd); }
int Posixfileops::close(int fd) { return ::close(fd); }
int Posixfileops::rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }
int Posixfileops::link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()); }
int Posixfileops::unlink(const std::string& path) { return ::unlink(path.c_str()); }
bool Posixfileops::processexists(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

int Posixfileops::listdir(const std::string& path, std::vector<std::string>& names)
{
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr)
        return -1;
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
        if (static_cast<size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(n));
            return n;
        }
        buffer.resize(buffer.size() * 2);  // the link may have been cut short
    }
}

namespace {

[[noreturn]] void raise(int error) { throw InOutError(Inouterrortext(error)); }

// The directory part of a path, with its slash ("" for a bare name), and the name after it.
std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) { return path.substr(directoryOf(path).size()); }

// A save writes "<name>.tmp<process id>" beside the file; the start-up clears those a killed save left.
constexpr const char* Temporarymark = ".tmp";

std::string temporaryFor(const std::string& target) { return target + Temporarymark + std::to_string(::getpid()); }

}  // namespace

Configfile::Configfile(std::string path) : path_(std::move(path)), ops_(posix_) {}

Configfile::Configfile(std::string path, Fileops& ops) : path_(std::move(path)), ops_(ops) {}

bool Configfile::Loadprefs(Prefsdata& prefs)
{
    std::memset(&prefs, 0, sizeof prefs);
    loadFailed_ = false;
    removeStaleTemporaries();

    struct stat info{};
    const bool found = ops_.stat(path_, info) == 0;
    if (!found && errno != ENOENT && errno != ENOTDIR) {
        loadFailed_ = true;
        raise(errno);
    }
    if (!found || S_ISDIR(info.st_mode)) {
        Defaultprefs(prefs);
        return false;
    }
    // Not even opened: a FIFO would hold the start up for ever, and a device may act on being opened.
    if (!S_ISREG(info.st_mode)) {
        loadFailed_ = true;
        raise(EACCES);
    }

    // Read and write access, as the game always asked for: a file it could not save again refuses to load.
    // Without blocking, and checked once open, in case something else took the name since the test above.
    const int fd = ops_.open(path_, O_RDWR | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        loadFailed_ = true;
        raise(errno);
    }
    struct stat opened{};
    const bool statted = ops_.fstat(fd, opened) == 0;
    if (!statted || !S_ISREG(opened.st_mode)) {
        const int error = statted ? EACCES : errno;
        ops_.close(fd);
        loadFailed_ = true;
        raise(error);
    }
    auto* bytes = reinterpret_cast<unsigned char*>(&prefs);
    std::size_t got = 0;
    int readError = 0;
    while (got < Prefsdatasize) {
        const ssize_t n = ops_.read(fd, bytes + got, Prefsdatasize - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            readError = errno;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    const int closeError = ops_.close(fd) == 0 ? 0 : errno;

    if (readError != 0 || got < Prefsdatasize || closeError != 0)
        loadFailed_ = true;
    if (readError != 0)
        raise(readError);
    if (got < Prefsdatasize)
        throw InOutError("Read beyond end of file");
    if (closeError != 0)
        raise(closeError);
    return true;
}

// Follows symbolic links so that the save replaces the file a link points to and keeps the link.
std::string Configfile::resolvedPath()
{
    std::string path = path_;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info{};
        if (ops_.lstat(path, info) != 0 || !S_ISLNK(info.st_mode))
            return path;  // a missing file is created where it is named; other failures show up below
        std::string target;
        if (ops_.readlink(path, target) < 0)
            raise(errno);
        if (target.empty() || target.front() != '/') {
            const auto slash = path.rfind('/');
            if (slash != std::string::npos)
                target = path.substr(0, slash + 1) + target;
        }
        path = std::move(target);
    }
    raise(ELOOP);
}

// Temporary files whose save was killed. Another game saving in the same directory at this moment keeps
// its own; one with our process id is left from an earlier run, since this one is not saving.
void Configfile::removeStaleTemporaries()
{
    std::string target;
    try {
        target = resolvedPath();
    } catch (const InOutError&) {
        return;  // the load itself reports what is wrong with the path
    }
    const std::string directory = directoryOf(target);
    const std::string prefix = nameOf(target) + Temporarymark;
    std::vector<std::string> names;
    if (ops_.listdir(directory.empty() ? "." : directory, names) != 0)
        return;
    for (const std::string& name : names) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.front() == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid != ::getpid() && ops_.processexists(pid))
            continue;
        struct stat info{};
        if (ops_.lstat(directory + name, info) == 0 && S_ISREG(info.st_mode))
            ops_.unlink(directory + name);
    }
}

void Configfile::Saveprefs(const Prefsdata& prefs)
{
    const std::string target = resolvedPath();

    struct stat info{};
    bool exists = false;
    if (ops_.stat(target, info) == 0)
        exists = true;
    else if (errno != ENOENT)
        raise(errno);
    // Only a regular file is ever replaced: the rename would turn a device, a FIFO or a directory into a file.
    if (exists && !S_ISREG(info.st_mode))
        raise(EACCES);
    // The rename would replace a read-only file without asking; the file's own protection must still hold.
    if (exists && ops_.access(target, W_OK) != 0)
        raise(errno);

    writeFile(target, prefs, exists ? (info.st_mode & 0777) : 0644);
}

void Configfile::writeFile(const std::string& target, const Prefsdata& prefs, mode_t mode)
{
    // In the same directory, so that the rename is atomic.
    const std::string temporary = temporaryFor(target);
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ops_.open(temporary, flags, mode);
    if (fd < 0 && errno == EEXIST) {  // left over from a crashed run with the same process id
        ops_.unlink(temporary);
        fd = ops_.open(temporary, flags, mode);
    }
    if (fd < 0)
        raise(errno);

    auto fail = [&](int error, bool open) {
        if (open)
            ops_.close(fd);
        ops_.unlink(temporary);
        if (error == 0)
            throw InOutError("Disk full");
        raise(error);
    };

    const ssize_t written = ops_.write(fd, &prefs, Prefsdatasize);
    if (written < 0)
        fail(errno, true);
    if (static_cast<std::size_t>(written) < Prefsdatasize)
        fail(0, true);  // a short write means the disk is full
    if (ops_.fsync(fd) != 0)
        fail(errno, true);
    if (ops_.close(fd) != 0)
        fail(errno, false);

    // After a failed load the unreadable file is kept as the .bak rather than overwritten. It gets a second
    // name instead of being moved, so that the file's own name is there at every instant.
    const std::string backup = target + ".bak";
    bool linked = false;
    bool moved = false;
    if (loadFailed_) {
        struct stat info{};
        if (ops_.stat(target, info) == 0) {
            if (ops_.unlink(backup) != 0 && errno != ENOENT)
                fail(errno, false);
            if (ops_.link(target, backup) == 0) {
                linked = true;
            } else if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) {
                // A file system without hard links: moving it aside is the next best.
                if (ops_.rename(target, backup) != 0)
                    fail(errno, false);
                moved = true;
            } else {
                fail(errno, false);
            }
        }
    }
    if (ops_.rename(temporary, target) != 0) {
        const int error = errno;
        if (linked)
            ops_.unlink(backup);
        if (moved)
            ops_.rename(backup, target);
        fail(error, false);
    }
    loadFailed_ = false;
    syncDirectory(target);
}

// The new name lives in the directory: flushed too, so that it survives a power cut.
void Configfile::syncDirectory(const std::string& target)
{
    const std::string directory = directoryOf(target);
    const int fd = ops_.open(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;  // a directory we may write but not read; the file itself is saved
    const int error = ops_.fsync(fd) == 0 ? 0 : errno;
    ops_.close(fd);
    if (error != 0 && error != EINVAL)  // EINVAL: a file system that cannot flush a directory
        raise(error);
}

}  // namespace gyrell
