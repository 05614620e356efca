// SPDX-License-Identifier: GPL-3.0-or-later
// When Loadprefs and Saveprefs read, keep aside, merge, replace or overwrite the settings file.
#include "configfile.h"
#include "say.h"

#include "atomicsave.h"
#include "diskrecord.h"
#include "filelock.h"
#include "inplacesave.h"
#include "keptaside.h"
#include "pendingfile.h"
#include "recordmerge.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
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

// Replaces the file open and locked at `fd`, of which `disk` is what it held, or writes it in place where no
// new file can be made.
void writeRecord(Fileops& ops, const std::string& target, int fd, const Prefsdata& record, mode_t mode,
                 const Diskrecord& disk)
{
    if (replaceAtomically(ops, target, record, mode, disk)) return;
    const int error = errno;
    if (!savesInPlace(error, disk)) throwInOutError(error);
    saveInPlace(ops, fd, record, disk.size);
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
        const std::string target = followLinks(ops_, path_);
        removeStaleTemporaries(ops_, target);
        // Without holding up the start: a lock still held leaves them to this run's saves.
        foldPending(target, Lockwait::Brief);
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
        throw InOutError(say("Files", "Read beyond end of file"));
    if (closeError != 0)
        throwInOutError(closeError);
    known_ = prefs;
    return true;
}

std::string Configfile::failureText(const InOutError& error) const
{
    std::string text = error.what();
    if (!keptAside_.empty())
        text += fill(say("Files", "\n\nThe old file was kept as \"%1\". The game starts with the default settings."),
                     {std::filesystem::absolute(keptAside_).lexically_normal().string()});
    return text;
}

std::string Configfile::saveFailureText(const InOutError& error) const
{
    std::string text = error.what();
    if (!pending_.empty())
        text += fill(say("Files", "\n\nThe file is in use by another program; this game's results are kept in \"%1\" "
                                  "and will be added at the next start."),
                     {std::filesystem::absolute(pending_).lexically_normal().string()});
    return text;
}

bool Configfile::Saveprefs(const Prefsdata& prefs, Lockwait wait)
{
    pending_.clear();
    const std::string target = followLinks(ops_, path_);
    try {
        try {
            foldPending(target, wait);
        } catch (const Lockheld&) {
            throw;
        } catch (const InOutError&) {
            // They wait for a later save; this copy's own results must not wait on them.
        }
        saveMerged(target, prefs, wait);
    } catch (const Lockheld&) {
        if (wait == Lockwait::Brief) return false;  // the baseline stays the last save's, so the next one adds it
        Prefsdata known;
        if (haveKnown_) known = known_; else Defaultprefs(known);
        try {
            pending_ = keepPending(ops_, target, known, prefs);
            // The side file carries what this copy added so far; a later save of this copy adds the rest.
            known_ = prefs;
            haveKnown_ = true;
        } catch (const InOutError&) {
            // no side file either: the lock's error is the one to show
        }
        throw;
    }
    return true;
}

void Configfile::foldPending(const std::string& target, Lockwait wait)
{
    removeStalePendingTemporaries(ops_, target);
    for (const std::string& name : pendingFiles(ops_, target)) {
        // A lock of its own for each: the replace below leaves the lock on the old file.
        const int fd = openLocked(ops_, target, wait);
        if (fd < 0) return;  // no file to merge into yet: the side files wait for one
        Closer closer(ops_, fd);
        Prefsdata read{};
        Diskrecord disk = readRecord(ops_, fd, read);
        struct stat now{};
        if (ops_.fstat(fd, now) != 0) throwInOutError(errno);
        disk.size = now.st_size;
        // An unreadable file gets nothing merged in; the next save keeps it aside.
        if (!disk.whole()) return;
        // Read under the lock: another copy may have merged it just now.
        const std::optional<Pendingfile> pending = readPending(ops_, name);
        if (!pending) continue;
        Prefsdata after;
        if (pending->state == Pendingfile::State::Waiting) {
            after = Foldpending(disk.record, *pending);
            const std::string merging = encodePending({Pendingfile::State::Merging, disk.record, after});
            if (!replaceWhole(ops_, name, merging.data(), merging.size(), now.st_mode & 0777)) throwInOutError(errno);
        } else if (std::memcmp(&disk.record, &pending->second, Prefsdatasize) == 0) {
            ops_.unlink(name);  // the merge was made; only the removal was cut short
            continue;
        } else if (std::memcmp(&disk.record, &pending->first, Prefsdatasize) == 0) {
            after = pending->second;  // cut short before the file was replaced
        } else {
            // Changed since by something that never merged it: whether it is in the file is not known.
            keepPendingAside(ops_, name);
            continue;
        }
        writeRecord(ops_, target, fd, after, now.st_mode & 0777, disk);
        closer.close();
        ops_.unlink(name);
    }
}

void Configfile::saveMerged(const std::string& target, const Prefsdata& prefs, Lockwait wait)
{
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
            const int fd = openLocked(ops_, target, wait);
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
            writeRecord(ops_, target, fd, merged, info.st_mode & 0777, disk);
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
