// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the record into the settings file itself, where no new file can take its place.
#include "inplacesave.h"
#include "say.h"

#include <cerrno>

namespace gyrell {

// No longer atomic, which the lock makes up for against other copies but not against a power cut.
void saveInPlace(Fileops& ops, int fd, const Prefsdata& prefs, off_t size)
{
    const ssize_t written = ops.pwrite(fd, &prefs, Prefsdatasize, 0);
    if (written < 0)
        throwInOutError(errno);
    if (static_cast<std::size_t>(written) < Prefsdatasize)
        throw InOutError(say("Files", "Disk full"));
    if (size > static_cast<off_t>(Prefsdatasize) && ops.ftruncate(fd, Prefsdatasize) != 0)
        throwInOutError(errno);
    if (ops.fsync(fd) != 0)
        throwInOutError(errno);
}

}  // namespace gyrell
