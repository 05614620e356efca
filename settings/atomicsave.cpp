// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the settings file through a temporary file and a rename, and clearing what killed saves left.
#include "atomicsave.h"
#include "say.h"

#include "keptaside.h"

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace gyrell {

std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) { return path.substr(directoryOf(path).size()); }

namespace {

// A save writes "<name>.tmp<process id>" beside the file; the start-up clears those a killed save left.
constexpr const char* Temporarymark = ".tmp";

std::string temporaryFor(const std::string& target) { return target + Temporarymark + std::to_string(::getpid()); }

// Writes the bytes to a new file at `temporary`, flushed to disk. False with errno when the file cannot be
// made; a failure after that removes it and throws.
bool writeTemporary(Fileops& ops, const std::string& temporary, const void* bytes, std::size_t count, mode_t mode)
{
    if (writeNewFile(ops, temporary, bytes, count, mode))
        return true;
    if (errno != EEXIST)
        return false;
    ops.unlink(temporary);  // left over from a crashed run with the same process id
    return writeNewFile(ops, temporary, bytes, count, mode);
}

bool writeTemporary(Fileops& ops, const std::string& temporary, const Prefsdata& prefs, mode_t mode)
{
    return writeTemporary(ops, temporary, &prefs, Prefsdatasize, mode);
}

// Errors of a file system that cannot give a file a second name.
bool noHardLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK; }

// Removes the temporary file and throws the error; 0 stands for a short write, which means the disk is full.
[[noreturn]] void discard(Fileops& ops, const std::string& temporary, int error)
{
    ops.unlink(temporary);
    if (error == 0)
        throw InOutError(say("Files", "Disk full"));
    throwInOutError(error);
}

// The new name lives in the directory: flushed too, so that it survives a power cut.
void syncDirectory(Fileops& ops, const std::string& target)
{
    const std::string directory = directoryOf(target);
    const int fd = ops.open(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;  // a directory we may write but not read; the file itself is saved
    const int error = ops.fsync(fd) == 0 ? 0 : errno;
    ops.close(fd);
    if (error != 0 && error != EINVAL)  // EINVAL: a file system that cannot flush a directory
        throwInOutError(error);
}

}  // namespace

bool createAtomically(Fileops& ops, const std::string& target, const Prefsdata& prefs, mode_t mode)
{
    return createWhole(ops, target, &prefs, Prefsdatasize, mode);
}

bool createWhole(Fileops& ops, const std::string& target, const void* bytes, std::size_t count, mode_t mode)
{
    // In the same directory, so that the new name is given atomically.
    const std::string temporary = temporaryFor(target);
    if (!writeTemporary(ops, temporary, bytes, count, mode))
        throwInOutError(errno);
    // A second name rather than a rename: it fails, instead of replacing, when the name was taken.
    if (ops.link(temporary, target) == 0) {
        ops.unlink(temporary);
    } else if (errno == EEXIST) {
        ops.unlink(temporary);
        return false;
    } else if (!noHardLinks(errno) || ops.rename(temporary, target) != 0) {
        discard(ops, temporary, errno);
    }
    syncDirectory(ops, target);
    return true;
}

bool replaceAtomically(Fileops& ops, const std::string& target, const Prefsdata& prefs, mode_t mode,
                       const Diskrecord& disk)
{
    const std::string temporary = temporaryFor(target);
    if (!writeTemporary(ops, temporary, prefs, mode))
        return false;

    // A file unreadable at this moment is kept aside rather than overwritten, under a name of its own
    // (usually the one the failed load gave it already).
    Keptfile kept;
    if (!disk.whole()) {
        try {
            kept = keepAside(ops, target, disk, true);
        } catch (const InOutError&) {
            ops.unlink(temporary);
            throw;
        }
    }
    if (ops.rename(temporary, target) != 0) {
        const int error = errno;
        putBack(ops, kept, target);
        discard(ops, temporary, error);
    }
    syncDirectory(ops, target);
    return true;
}

bool replaceWhole(Fileops& ops, const std::string& target, const void* bytes, std::size_t count, mode_t mode)
{
    const std::string temporary = temporaryFor(target);
    if (!writeTemporary(ops, temporary, bytes, count, mode))
        return false;
    if (ops.rename(temporary, target) != 0)
        discard(ops, temporary, errno);
    syncDirectory(ops, target);
    return true;
}

// Another game saving in the same directory at this moment keeps its own; one with our process id is left
// from an earlier run, since this one is not saving.
void removeStaleTemporaries(Fileops& ops, const std::string& target)
{
    const std::string directory = directoryOf(target);
    const std::string prefix = nameOf(target) + Temporarymark;
    std::vector<std::string> names;
    if (ops.listdir(directory.empty() ? "." : directory, names) != 0)
        return;
    for (const std::string& name : names) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.front() == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid != ::getpid() && ops.processexists(pid))
            continue;
        struct stat info{};
        if (ops.lstat(directory + name, info) == 0 && S_ISREG(info.st_mode))
            ops.unlink(directory + name);
    }
}

}  // namespace gyrell
