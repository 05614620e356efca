// SPDX-License-Identifier: GPL-3.0-or-later
// The lock by which several copies of the game share the settings file: waited for a while, never for ever.
#pragma once

#include "fileops.h"

#include <string>

namespace gyrell {

// Another holder kept the settings file's lock for longer than this copy would wait: a copy stopped in the
// middle of its save, a backup tool, `flock` in a shell.
struct Lockheld : InOutError {
    Lockheld() : InOutError("File locked") {}
};

// How long a save waits for the lock: at the quit as long as a hung holder deserves, while the game goes on
// no longer than the player would notice (what the save had to add waits for the next one).
enum class Lockwait { Patient, Brief };

// Takes the flock `operation` (LOCK_SH or LOCK_EX) on `fd`. 0 once the lock is held, or at once where the
// file system has no locks (the file is then used as the game always used it); -1 with EWOULDBLOCK when
// another holder kept it throughout.
int lockWaiting(Fileops& ops, int fd, int operation, Lockwait wait = Lockwait::Patient);

// The file at `target`, open for reading and writing and locked for this copy alone, and still the one at
// that name (a save of another copy may have renamed a new file over the one just opened). -1 with errno
// when it cannot be had; ENOENT when there is no file any more; EACCES when it is not a regular file.
// Throws Lockheld when another holder keeps the lock longer than `wait`.
int openLocked(Fileops& ops, const std::string& target, Lockwait wait = Lockwait::Patient);

}  // namespace gyrell
