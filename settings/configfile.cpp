// SPDX-License-Identifier: GPL-3.0-or-later
// Loadprefs and Saveprefs over a thin seam of POSIX file operations.
#include "configfile.h"

#include "recordmerge.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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


namespace {

// Another copy saves in milliseconds; one that holds the lock longer is stopped or hung, and the quit must
// not wait for it for ever.
constexpr int Lockpatiencems = 5000;

// 0 once the lock is held, or at once where the file system has no locks (the file is then used as the
// game always used it); -1 with EWOULDBLOCK when another holder kept it throughout.
int lockWaiting(Fileops& ops, int fd, int operation)
{
    for (int waited = 0;;) {
        if (ops.flock(fd, operation | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return 0;
        if (waited >= Lockpatiencems) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        waited += 5;
    }
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Errors of a file system that cannot give a file a second name.
bool noHardLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK; }

// A name kept aside: numbered after the first so that an older one is never replaced.
std::string backupName(const std::string& target, int n)
{
    return target + ".bak" + (n == 0 ? std::string() : "." + std::to_string(n));
}
constexpr int Backuplimit = 1000;

// Closes a descriptor when the scope ends, also when a failure is thrown.
class Closer {
public:
    Closer(Fileops& ops, int fd) : ops_(ops), fd_(fd) {}
    ~Closer()
    {
        const int error = errno;  // the reason a caller returns with
        if (fd_ >= 0) ops_.close(fd_);
        errno = error;
    }
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;
    int release() { return std::exchange(fd_, -1); }
    // On the way that does not throw, so that only an unwinding closes in the destructor.
    int close() { return ops_.close(release()); }

private:
    Fileops& ops_;
    int fd_;
};

}  // namespace

// What a read of the file found: the record, as many bytes as there were (up to 1300), and the read's error.
struct Configfile::Diskrecord {
    Prefsdata record{};
    std::size_t got = 0;
    int error = 0;
    off_t size = 0;
    bool whole() const { return error == 0 && got == Prefsdatasize; }
};

Configfile::Configfile(std::string path) : path_(std::move(path)), ops_(posix_) {}

Configfile::Configfile(std::string path, Fileops& ops) : path_(std::move(path)), ops_(ops) {}

Configfile::Diskrecord Configfile::readRecord(int fd, Prefsdata& prefs)
{
    Diskrecord disk;
    auto* bytes = reinterpret_cast<unsigned char*>(&prefs);
    while (disk.got < Prefsdatasize) {
        const ssize_t n = ops_.read(fd, bytes + disk.got, Prefsdatasize - disk.got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            disk.error = errno;
        if (n <= 0)
            break;
        disk.got += static_cast<std::size_t>(n);
    }
    disk.record = prefs;
    return disk;
}

bool Configfile::Loadprefs(Prefsdata& prefs)
{
    std::memset(&prefs, 0, sizeof prefs);
    loadFailed_ = false;
    keptAside_.clear();
    // A failed load plays on the defaults; what this copy adds is measured from them.
    Defaultprefs(known_);
    haveKnown_ = true;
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
    // Only a save that cannot replace the file writes into it; the shared lock keeps such a write whole.
    lockWaiting(ops_, fd, LOCK_SH);
    const Diskrecord disk = readRecord(fd, prefs);
    const int closeError = ops_.close(fd) == 0 ? 0 : errno;

    if (!disk.whole() || closeError != 0)
        loadFailed_ = true;
    if (!disk.whole()) {
        // Kept under a second name now, while the file keeps its own, so that the error box can say where.
        try {
            keptAside_ = keepAside(resolvedPath(), disk, false);
        } catch (const InOutError&) {
            // A folder where no name can be made: the save will not replace the file either.
        }
    }
    if (disk.error != 0)
        raise(disk.error);
    if (disk.got < Prefsdatasize)
        throw InOutError("Read beyond end of file");
    if (closeError != 0)
        raise(closeError);
    known_ = prefs;
    return true;
}

std::string Configfile::failureText(const InOutError& error) const
{
    std::string text = error.what();
    if (!keptAside_.empty())
        text += "\n\nThe old file was kept as \"" + std::filesystem::absolute(keptAside_).lexically_normal().string() +
                "\". The game starts with the default settings.";
    return text;
}

// Whether the file at `path` holds exactly the bytes the read found; a read that failed matches nothing.
bool Configfile::sameContent(const std::string& path, const Diskrecord& disk)
{
    if (disk.error != 0)
        return false;
    const int fd = ops_.open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    Closer closer(ops_, fd);
    std::vector<unsigned char> bytes(disk.got + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ops_.read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    closer.close();
    return got == disk.got && std::memcmp(bytes.data(), &disk.record, got) == 0;
}

// Gives the unreadable file the first backup name that is free or already holds it, and returns that name.
// Never replaces a backup that differs. Where the file system has no hard links and `mayMove`, the file is
// moved there instead (the caller is about to put a new file at its name).
std::string Configfile::keepAside(const std::string& target, const Diskrecord& disk, bool mayMove, Keeping* how)
{
    Keeping dummy;
    Keeping& done = how != nullptr ? *how : dummy;
    done = Keeping::Reused;
    struct stat self{};
    if (ops_.stat(target, self) != 0)
        raise(errno);
    for (int n = 0; n < Backuplimit; ++n) {
        const std::string name = backupName(target, n);
        struct stat info{};
        if (ops_.lstat(name, info) == 0) {
            if (S_ISREG(info.st_mode) && (sameFile(info, self) || sameContent(name, disk)))
                return name;
            continue;
        }
        if (errno != ENOENT)
            raise(errno);
        if (ops_.link(target, name) == 0) {
            done = Keeping::Linked;
            return name;
        }
        if (errno == EEXIST)
            continue;  // another copy took the name just now
        if (mayMove && noHardLinks(errno)) {
            if (ops_.rename(target, name) != 0)
                raise(errno);
            done = Keeping::Moved;
            return name;
        }
        raise(errno);
    }
    throw InOutError("Too many kept files");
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

// The file at `target`, open and locked for this copy alone, and still the one at that name (a save of
// another copy may have renamed a new file over the one just opened). -1 with errno when it cannot be had;
// ENOENT when there is no file any more.
int Configfile::openLocked(const std::string& target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ops_.open(target, O_RDWR | O_NONBLOCK | O_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        Closer closer(ops_, fd);
        struct stat opened{};
        if (ops_.fstat(fd, opened) != 0)
            return -1;
        if (!S_ISREG(opened.st_mode)) {
            errno = EACCES;
            return -1;
        }
        if (lockWaiting(ops_, fd, LOCK_EX) != 0)
            throw InOutError("File locked");
        struct stat named{};
        if (ops_.stat(target, named) != 0)
            return -1;
        if (sameFile(named, opened))
            return closer.release();
    }
    errno = EAGAIN;
    return -1;
}

void Configfile::Saveprefs(const Prefsdata& prefs)
{
    const std::string target = resolvedPath();

    // A few rounds at most: each one lost only to another copy that created or replaced the file meanwhile.
    for (int round = 0; round < 20; ++round) {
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

        if (!exists) {
            // Nothing to merge with; but another copy may create the file at this very moment.
            Diskrecord none;
            if (!writeFile(target, prefs, 0644, -1, &none))
                continue;
        } else {
            const int fd = openLocked(target);
            if (fd < 0) {
                if (errno == ENOENT)
                    continue;
                raise(errno);
            }
            Closer closer(ops_, fd);
            Prefsdata read{};
            Diskrecord disk = readRecord(fd, read);
            struct stat now{};
            if (ops_.fstat(fd, now) == 0)
                disk.size = now.st_size;
            const Prefsdata merged = disk.whole() && haveKnown_ ? Mergerecord(disk.record, known_, prefs) : prefs;
            writeFile(target, merged, info.st_mode & 0777, fd, &disk);
            closer.close();  // and with it the lock
        }
        known_ = prefs;
        haveKnown_ = true;
        loadFailed_ = false;
        return;
    }
    raise(EAGAIN);
}

// In a folder where no new file can be made, the only way left to keep the results. The file is at least
// 1300 bytes long, so the write needs no new room; it is no longer atomic, which the lock makes up for
// against other copies but not against a power cut.
void Configfile::writeInPlace(int fd, const Prefsdata& prefs, off_t size)
{
    const ssize_t written = ops_.pwrite(fd, &prefs, Prefsdatasize, 0);
    if (written < 0)
        raise(errno);
    if (static_cast<std::size_t>(written) < Prefsdatasize)
        throw InOutError("Disk full");
    if (size > static_cast<off_t>(Prefsdatasize) && ops_.ftruncate(fd, Prefsdatasize) != 0)
        raise(errno);
    if (ops_.fsync(fd) != 0)
        raise(errno);
}

// With `lockedFd` -1 there was no file: the new one takes the name only if it is still free, and this
// returns false without writing when another copy was quicker (the caller then merges with that one).
// Otherwise the file open at `lockedFd` is replaced; `disk` is what it held.
bool Configfile::writeFile(const std::string& target, const Prefsdata& prefs, mode_t mode, int lockedFd,
                           const Diskrecord* disk)
{
    // In the same directory, so that the rename is atomic.
    const std::string temporary = temporaryFor(target);
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ops_.open(temporary, flags, mode);
    if (fd < 0 && errno == EEXIST) {  // left over from a crashed run with the same process id
        ops_.unlink(temporary);
        fd = ops_.open(temporary, flags, mode);
    }
    if (fd < 0) {
        const int error = errno;
        if ((error == EACCES || error == EPERM) && lockedFd >= 0 && disk->whole() &&
            disk->size >= static_cast<off_t>(Prefsdatasize)) {
            writeInPlace(lockedFd, prefs, disk->size);
            return true;
        }
        raise(error);
    }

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

    if (lockedFd < 0) {
        // A second name rather than a rename: it fails, instead of replacing, when the name was taken.
        if (ops_.link(temporary, target) == 0) {
            ops_.unlink(temporary);
        } else if (errno == EEXIST) {
            ops_.unlink(temporary);
            return false;
        } else if (!noHardLinks(errno) || ops_.rename(temporary, target) != 0) {
            fail(errno, false);
        }
        syncDirectory(target);
        return true;
    }

    // A file unreadable at this moment is kept aside rather than overwritten, under a name of its own
    // (usually the one the failed load gave it already).
    std::string kept;
    Keeping how = Keeping::Reused;
    if (!disk->whole()) {
        try {
            kept = keepAside(target, *disk, true, &how);
        } catch (const InOutError&) {
            ops_.unlink(temporary);
            throw;
        }
    }
    if (ops_.rename(temporary, target) != 0) {
        const int error = errno;
        if (how == Keeping::Moved)
            ops_.rename(kept, target);
        else if (how == Keeping::Linked)
            ops_.unlink(kept);
        fail(error, false);
    }
    syncDirectory(target);
    return true;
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
