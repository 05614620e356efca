// SPDX-License-Identifier: GPL-3.0-or-later
// The side files beside the settings file in which a copy that found the record's lock held keeps what it
// had to add, until a later start or save can merge it.
#pragma once

#include "fileops.h"
#include "prefsdata.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gyrell {

// A side file: an 8-byte tag and two records as they lie in the settings file.
// - Waiting: the baseline this copy's additions are measured from, and this copy's record; merged as a save
//   of that copy would have merged them.
// - Merging: the settings file before and after the merge, written just before the settings file is
//   replaced, so that a merge cut short by a kill is finished, never made twice (the record's merge itself
//   would add the same play time and entries again).
struct Pendingfile {
    enum class State { Waiting, Merging };
    State state = State::Waiting;
    Prefsdata first{};   // Waiting: the baseline; Merging: the file before
    Prefsdata second{};  // Waiting: this copy's record; Merging: the file after
};

inline constexpr std::size_t Pendingfilesize = 8 + 2 * Prefsdatasize;

std::string encodePending(const Pendingfile& pending);
// Empty for anything but a side file as encodePending writes it.
std::optional<Pendingfile> decodePending(const std::string& bytes);

// What the settings file `disk` becomes with the waiting side file merged in: the play time and the high
// scores that copy added. The preferences stay the file's: another copy may have saved its own since.
Prefsdata Foldpending(const Prefsdata& disk, const Pendingfile& waiting);

// Writes a waiting side file beside `target`, "<target>.pending.<process id>" or, where an earlier run left
// that name, the first free "<target>.pending.<process id>.N", atomically; returns its name. Throws InOutError.
std::string keepPending(Fileops& ops, const std::string& target, const Prefsdata& known, const Prefsdata& mine);

// The side files waiting beside `target`, by name.
std::vector<std::string> pendingFiles(Fileops& ops, const std::string& target);

// Removes the temporary files that saves of side files left when they were killed.
void removeStalePendingTemporaries(Fileops& ops, const std::string& target);

// The side file at `path`. Empty when it is gone (another copy merged it), and when it is garbled or cannot
// be read: then it is kept aside as "<path>.garbled" (or the first free "<path>.garbled.N"), never removed.
std::optional<Pendingfile> readPending(Fileops& ops, const std::string& path);

// Moves the side file at `path` to "<path>.garbled" or the first free "<path>.garbled.N", where no merge
// looks any more.
void keepPendingAside(Fileops& ops, const std::string& path);

}  // namespace gyrell
