// SPDX-License-Identifier: GPL-3.0-or-later
// What a read of the settings file found: the record as far as it went, and why it stopped.
#pragma once

#include "fileops.h"
#include "prefsdata.h"

#include <cstddef>

#include <sys/types.h>

namespace gyrell {

struct Diskrecord {
    Prefsdata record{};
    std::size_t got = 0;  // bytes read, up to 1300
    int error = 0;        // the read's errno, 0 when none failed
    off_t size = 0;       // the file's length, where the caller asked for it
    bool whole() const { return error == 0 && got == Prefsdatasize; }
};

// Reads the record from the file's current offset into `prefs`, whose bytes past what was read stay as they
// are, and returns what was found with a copy of the record.
inline Diskrecord readRecord(Fileops& ops, int fd, Prefsdata& prefs)
{
    Diskrecord disk;
    disk.got = readUpTo(ops, fd, &prefs, Prefsdatasize, disk.error);
    disk.record = prefs;
    return disk;
}

}  // namespace gyrell
