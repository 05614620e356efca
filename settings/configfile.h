// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing "gyrell.cfg", the one file that keeps the settings and high scores between runs.
#pragma once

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
class Configfile {
public:
    explicit Configfile(std::string path = "gyrell.cfg");
    Configfile(std::string path, Fileops& ops);
    Configfile(const Configfile&) = delete;  // ops_ may refer to the object's own posix_
    Configfile& operator=(const Configfile&) = delete;

    // True when the file was found and read. False when there is none (a directory of that name counts as
    // absent): the record then holds Defaultprefs. A longer file loads its first 1300 bytes. Anything but a
    // regular file (a FIFO, a device, a socket) fails with "File access denied" without being read. Never
    // changes the file; removes the temporary files of saves that were killed. Throws InOutError.
    bool Loadprefs(Prefsdata& prefs);

    // Writes the record merged with what the file holds now (see above) under the file's lock. May be called
    // any number of times in a run, each time with the whole record and Playtime as loaded plus the run so
    // far. The file is replaced atomically: a temporary file in the same directory is written, flushed to
    // disk and renamed over the old one, and the directory is flushed, so a failure or a crash leaves the
    // old file or the new one, whole. Where no new file can be made (a folder without write access, a full
    // disk or quota), a readable file of at least 1300 bytes is overwritten in place instead. A file
    // unreadable at that moment is kept aside first as after a failed load. A read-only file refuses with
    // "File access denied"; a symbolic link has its target replaced if that is a regular file or does not
    // exist yet, and any other target refuses with "File access denied". Throws InOutError.
    void Saveprefs(const Prefsdata& prefs);

    bool loadFailed() const { return loadFailed_; }
    const std::string& path() const { return path_; }
    // The path the unreadable file was kept under by the last failed load; empty when it was not kept.
    const std::string& keptAside() const { return keptAside_; }
    // The error box's text for a failed load: the error, and where the old file was kept.
    std::string failureText(const InOutError& error) const;

private:
    std::string path_;
    Posixfileops posix_;
    Fileops& ops_;
    bool loadFailed_ = false;
    std::string keptAside_;
    // What this copy last loaded or saved, the ground its changes are measured from at the next save.
    Prefsdata known_{};
    bool haveKnown_ = false;
};

}  // namespace gyrell
