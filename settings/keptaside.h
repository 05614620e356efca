// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the bytes of an unreadable settings file aside, in "<file>.bak" or the first free "<file>.bak.N",
// so that no old record is lost when the game starts afresh.
#pragma once

#include "diskrecord.h"
#include "fileops.h"

#include <string>

namespace gyrell {

// Where the file was kept, and how, so that a save that fails afterwards can undo it.
struct Keptfile {
    enum class How { Reused, Copied, Moved };
    std::string name;
    How how = How::Reused;
};

// Gives the bytes of the unreadable file at `target`, of which `disk` is what a read found, the first backup
// name that is free or already holds them. Never replaces a backup that differs. The backup is a copy, a
// file of its own, never a second name of the same file: a player who writes through the old name must not
// overwrite it too. Where the read failed there is nothing to copy: with `mayMove` the file is moved there
// instead (the caller is about to put a new file at its name), otherwise nothing is kept. Throws InOutError
// when nothing could be kept.
Keptfile keepAside(Fileops& ops, const std::string& target, const Diskrecord& disk, bool mayMove);

// Undoes what keepAside did, for a new file that could not take the old one's place.
void putBack(Fileops& ops, const Keptfile& kept, const std::string& target);

}  // namespace gyrell
