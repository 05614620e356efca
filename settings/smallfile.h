// SPDX-License-Identifier: GPL-3.0-or-later
// A small file of the player's beside the record, such as the view settings, read and replaced with the
// record's care: regular files only, a cap on the size, no lock to wait for, and an atomic replace.
#pragma once

#include "fileops.h"

#include <cstddef>
#include <string>

namespace gyrell {

// The bytes of the regular file at `path`, or of the regular file a symbolic link there points to, when
// it holds at most `limit` of them. False for anything else, without blocking and without reading: a
// missing file, a FIFO, a device, a socket, a directory, a larger file, or one that cannot be read.
bool readSmallFile(Fileops& ops, const std::string& path, std::size_t limit, std::string& bytes);

// Replaces the file at `path` as a whole with `bytes`, through a temporary in the same folder, flushed and
// renamed; a symbolic link is kept and its target replaced when that is a regular file or missing. False,
// the old file left as it was, for any other target, a read-only file, or a failure of any step.
bool saveSmallFile(Fileops& ops, const std::string& path, const std::string& bytes);

}  // namespace gyrell
