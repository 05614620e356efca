// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing "gyrell.cfg", the one file that keeps the settings and high scores between runs.
#pragma once

#include "filelock.h"
#include "fileops.h"
#include "prefsdata.h"

#include <string>

namespace gyrell {

// The settings file: exactly one 1300-byte Prefsdata record, no header, read and written as it stands.
//
// After Loadprefs has thrown, the record holds as much as was read (the rest 0). The caller shows the error
// (failureText) and then applies Defaultprefs itself and goes on as if there were no file, but without the
// no-file notice and without applying the sound switches. A regular file that opened but could not be read
// is copied at once to "<file>.bak" or the first free "<file>.bak.N" (one holding the same bytes is reused,
// one that differs never replaced), so that the box can say where the old record is.
//
// Several copies of the game may share the file. Every save takes an exclusive lock on the file (flock) and
// writes what is on disk merged with this copy's record (Mergerecord): each copy's new high scores and its
// own share of the play time survive whichever quits last.
//
// A save that finds the lock held by another holder for longer than it waits drops nothing. While the game
// goes on (Lockwait::Brief) it returns at once: what this copy has to add stays measured from the last save,
// and the next save adds it. Otherwise what this copy has to add is kept in a side file of its own beside
// the file (pendingfile.h), which the next start or save merges in under the lock and then removes.
class Configfile {
public:
    explicit Configfile(std::string path = "gyrell.cfg");
    Configfile(std::string path, Fileops& ops);
    Configfile(const Configfile&) = delete;  // ops_ may refer to the object's own posix_
    Configfile& operator=(const Configfile&) = delete;

    // True when the file was found and read. False when there is none (a directory of that name counts as
    // absent): the record then holds Defaultprefs. A longer file loads its first 1300 bytes. Anything but a
    // regular file (a FIFO, a device, a socket) fails with "File access denied" without being read. Never
    // changes the record, but for merging in the side files of copies that found the lock held (when the lock
    // can be had at once); removes the temporary files of saves that were killed. Throws InOutError.
    bool Loadprefs(Prefsdata& prefs);

    // Writes the record merged with what the file holds now (see above) under the file's lock. May be called
    // any number of times in a run, each time with the whole record and Playtime as loaded plus the run so
    // far. The file is replaced atomically: a temporary file in the same directory is written, flushed to
    // disk and renamed over the old one, and the directory is flushed, so a failure or a crash leaves the
    // old file or the new one, whole. Where no new file can be made (a folder without write access, a full
    // disk or quota), a readable file of at least 1300 bytes is overwritten in place instead. A file
    // unreadable at that moment is kept aside first as after a failed load. A read-only file refuses with
    // "File access denied"; a symbolic link has its target replaced if that is a regular file or does not
    // exist yet, and any other target refuses with "File access denied". Side files waiting beside the file
    // are merged in first. False, nothing written, when the lock stayed held through a brief wait; with a
    // patient one that throws Lockheld after keeping the side file (pending()). Throws InOutError.
    bool Saveprefs(const Prefsdata& prefs, Lockwait wait = Lockwait::Patient);

    bool loadFailed() const { return loadFailed_; }
    const std::string& path() const { return path_; }
    // The path the unreadable file was kept under by the last failed load; empty when it was not kept.
    const std::string& keptAside() const { return keptAside_; }
    // The error box's text for a failed load: the error, and where the old file was kept.
    std::string failureText(const InOutError& error) const;
    // The side file the last save kept this copy's results in; empty when it kept none.
    const std::string& pending() const { return pending_; }
    // The error box's text for a failed save: the error, and where the results wait when they do.
    std::string saveFailureText(const InOutError& error) const;

private:
    // The side files waiting beside `target` merged into it, one replace each. Throws Lockheld, InOutError.
    void foldPending(const std::string& target, Lockwait wait);
    void saveMerged(const std::string& target, const Prefsdata& prefs, Lockwait wait);

    std::string path_;
    Posixfileops posix_;
    Fileops& ops_;
    bool loadFailed_ = false;
    std::string keptAside_;
    std::string pending_;
    // What this copy last loaded or saved, the ground its changes are measured from at the next save.
    Prefsdata known_{};
    bool haveKnown_ = false;
};

}  // namespace gyrell
