// SPDX-License-Identifier: GPL-3.0-or-later
// When Loadprefs and Saveprefs read, keep aside, merge, replace or overwrite the settings file.
#include "configfile.h"

#include "atomicsave.h"
#include "diskrecord.h"
#include "filelock.h"
#include "inplacesave.h"
#include "keptaside.h"
#include "recordmerge.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace gyrell {

namespace {

// Where no new file can be made, for want of leave to write in the folder or of room on the disk, the only
// way left to keep the results: a file read whole and long enough to take the record without new room.
bool savesInPlace(int error, const Diskrecord& disk)
{
    const bool noNewFile = error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT;
    return noNewFile && disk.whole() && disk.size >= static_cast<off_t>(Prefsdatasize);
}

}  // namespace

Configfile::Configfile(std::string path) : path_(std::move(path)), ops_(posix_) {}

Configfile::Configfile(std::string path, Fileops& ops) : path_(std::move(path)), ops_(ops) {}

bool Configfile::Loadprefs(Prefsdata& prefs)
{
    std::memset(&prefs, 0, sizeof prefs);
    loadFailed_ = false;
    keptAside_.clear();
    // A failed load plays on the defaults; what this copy adds is measured from them.
    Defaultprefs(known_);
    haveKnown_ = true;
    try {
        removeStaleTemporaries(ops_, followLinks(ops_, path_));
    } catch (const InOutError&) {
        // the load itself reports what is wrong with the path
    }

    struct stat info{};
    const bool found = ops_.stat(path_, info) == 0;
    if (!found && errno != ENOENT && errno != ENOTDIR) {
        loadFailed_ = true;
        throwInOutError(errno);
    }
    if (!found || S_ISDIR(info.st_mode)) {
        Defaultprefs(prefs);
        return false;
    }
    // Not even opened: a FIFO would hold the start up for ever, and a device may act on being opened.
    if (!S_ISREG(info.st_mode)) {
        loadFailed_ = true;
        throwInOutError(EACCES);
    }

    // Read and write access, as the game always asked for: a file it could not save again refuses to load.
    // Without blocking, and checked once open, in case something else took the name since the test above.
    struct stat opened{};
    const int fd = openRegular(ops_, path_, O_RDWR, opened);
    if (fd < 0) {
        loadFailed_ = true;
        throwInOutError(errno);
    }
    // Only a save that cannot replace the file writes into it; the shared lock keeps such a write whole.
    lockWaiting(ops_, fd, LOCK_SH);
    const Diskrecord disk = readRecord(ops_, fd, prefs);
    const int closeError = ops_.close(fd) == 0 ? 0 : errno;

    if (!disk.whole() || closeError != 0)
        loadFailed_ = true;
    if (!disk.whole()) {
        // Copied aside now, while the file keeps its name, so that the error box can say where.
        try {
            keptAside_ = keepAside(ops_, followLinks(ops_, path_), disk, false).name;
        } catch (const InOutError&) {
            // A folder where no file can be made: the save will not replace the file either. Or bytes that
            // could not be read, so not copied: the save moves the file aside.
        }
    }
    if (disk.error != 0)
        throwInOutError(disk.error);
    if (disk.got < Prefsdatasize)
        throw InOutError("Read beyond end of file");
    if (closeError != 0)
        throwInOutError(closeError);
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

void Configfile::Saveprefs(const Prefsdata& prefs)
{
    const std::string target = followLinks(ops_, path_);

    // A few rounds at most: each one lost only to another copy that created or replaced the file meanwhile.
    for (int round = 0; round < 20; ++round) {
        struct stat info{};
        bool exists = false;
        if (ops_.stat(target, info) == 0)
            exists = true;
        else if (errno != ENOENT)
            throwInOutError(errno);
        // Only a regular file is ever replaced: the rename would turn a device, a FIFO or a directory into a file.
        if (exists && !S_ISREG(info.st_mode))
            throwInOutError(EACCES);
        // The rename would replace a read-only file without asking; the file's own protection must still hold.
        if (exists && ops_.access(target, W_OK) != 0)
            throwInOutError(errno);

        if (!exists) {
            // Nothing to merge with; but another copy may create the file at this very moment.
            if (!createAtomically(ops_, target, prefs, 0644))
                continue;
        } else {
            const int fd = openLocked(ops_, target);
            if (fd < 0) {
                if (errno == ENOENT)
                    continue;
                throwInOutError(errno);
            }
            Closer closer(ops_, fd);
            Prefsdata read{};
            Diskrecord disk = readRecord(ops_, fd, read);
            struct stat now{};
            if (ops_.fstat(fd, now) == 0)
                disk.size = now.st_size;
            const Prefsdata merged = disk.whole() && haveKnown_ ? Mergerecord(disk.record, known_, prefs) : prefs;
            if (!replaceAtomically(ops_, target, merged, info.st_mode & 0777, disk)) {
                const int error = errno;
                if (!savesInPlace(error, disk))
                    throwInOutError(error);
                saveInPlace(ops_, fd, merged, disk.size);
            }
            closer.close();  // and with it the lock
        }
        known_ = prefs;
        haveKnown_ = true;
        loadFailed_ = false;
        return;
    }
    throwInOutError(EAGAIN);
}

}  // namespace gyrell
