// SPDX-License-Identifier: GPL-3.0-or-later
// The save of last resort: the record written over the settings file's own first 1300 bytes.
#pragma once

#include "fileops.h"
#include "prefsdata.h"

#include <sys/types.h>

namespace gyrell {

// Overwrites the file open at `fd`, locked by the caller and `size` bytes long (1300 at least, so that the
// write needs no new room), with the record, cuts it to 1300 bytes and flushes it. Throws InOutError.
void saveInPlace(Fileops& ops, int fd, const Prefsdata& prefs, off_t size);

}  // namespace gyrell
