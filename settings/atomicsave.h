// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic save: the record, or a small file's bytes, written to a new file beside the file, flushed, and
// renamed into place, so that a failure or a crash leaves the old file or the new one, whole.
#pragma once

#include "diskrecord.h"
#include "fileops.h"
#include "prefsdata.h"

#include <cstddef>
#include <string>

#include <sys/types.h>

namespace gyrell {

// The directory part of a path, with its slash ("" for a bare name), and the name after it.
std::string directoryOf(const std::string& path);
std::string nameOf(const std::string& path);

// Creates the file at `target`, where there was none, only while the name is still free: false, with
// nothing changed, when another copy was quicker (the caller then merges with that one). Throws InOutError.
bool createAtomically(Fileops& ops, const std::string& target, const Prefsdata& prefs, mode_t mode);

// createAtomically for a file of `count` bytes as they are, such as a file that waits beside the record.
bool createWhole(Fileops& ops, const std::string& target, const void* bytes, std::size_t count, mode_t mode);

// Replaces the file at `target`, of which `disk` is what it held, locked by the caller. One unreadable at
// this moment is kept aside first. False with errno, nothing written, when no new file can be made in the
// directory; throws InOutError for every other failure.
bool replaceAtomically(Fileops& ops, const std::string& target, const Prefsdata& prefs, mode_t mode,
                       const Diskrecord& disk);

// Replaces the file at `target`, or creates it, with `count` bytes as they are, for a file that needs no merge
// and no lock. False with errno, nothing written, when no new file can be made in the directory; throws
// InOutError for every other failure.
bool replaceWhole(Fileops& ops, const std::string& target, const void* bytes, std::size_t count, mode_t mode);

// Removes the new files of saves that were killed, beside `target`.
void removeStaleTemporaries(Fileops& ops, const std::string& target);

}  // namespace gyrell
