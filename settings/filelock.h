// SPDX-License-Identifier: GPL-3.0-or-later
// The lock by which several copies of the game share the settings file: waited for a while, never for ever.
#pragma once

#include "fileops.h"

#include <string>

namespace gyrell {

// Takes the flock `operation` (LOCK_SH or LOCK_EX) on `fd`. 0 once the lock is held, or at once where the
// file system has no locks (the file is then used as the game always used it); -1 with EWOULDBLOCK when
// another holder kept it throughout.
int lockWaiting(Fileops& ops, int fd, int operation);

// The file at `target`, open for reading and writing and locked for this copy alone, and still the one at
// that name (a save of another copy may have renamed a new file over the one just opened). -1 with errno
// when it cannot be had; ENOENT when there is no file any more; EACCES when it is not a regular file.
// Throws "File locked" when another copy holds the lock too long.
int openLocked(Fileops& ops, const std::string& target);

}  // namespace gyrell
