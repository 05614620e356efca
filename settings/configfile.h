// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing "gyrell.cfg", the one file that keeps the settings and high scores between runs.
#pragma once

#include "prefsdata.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace gyrell {

// A failed open, read, write or close of the settings file. what() is the text shown in the error box,
// e.g. "Read beyond end of file", "File access denied", "Disk full".
struct InOutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The short text for a system error number, in the style of the texts above.
std::string Inouterrortext(int error);

// The file operations the settings file needs, so that tests can make any one of them fail. Each behaves as
// the POSIX call of its name: on failure it returns -1 and leaves the reason in errno.
class Fileops {
public:
    virtual ~Fileops() = default;
    virtual int stat(const std::string& path, struct stat& info) = 0;
    virtual int lstat(const std::string& path, struct stat& info) = 0;
    virtual int fstat(int fd, struct stat& info) = 0;
    virtual ssize_t readlink(const std::string& path, std::string& target) = 0;
    virtual int access(const std::string& path, int mode) = 0;
    virtual int open(const std::string& path, int flags, mode_t mode) = 0;
    virtual ssize_t read(int fd, void* buffer, size_t count) = 0;
    virtual ssize_t write(int fd, const void* buffer, size_t count) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int link(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    // The names in a directory, without "." and "..".
    virtual int listdir(const std::string& path, std::vector<std::string>& names) = 0;
    // Whether a process of that id exists, also one this program may not signal.
    virtual bool processexists(pid_t pid) = 0;
};

class Posixfileops : public Fileops {
public:
    int stat(const std::string& path, struct stat& info) override;
    int lstat(const std::string& path, struct stat& info) override;
    int fstat(int fd, struct stat& info) override;
    ssize_t readlink(const std::string& path, std::string& target) override;
    int access(const std::string& path, int mode) override;
    int open(const std::string& path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, size_t count) override;
    ssize_t write(int fd, const void* buffer, size_t count) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int link(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int listdir(const std::string& path, std::vector<std::string>& names) override;
    bool processexists(pid_t pid) override;
};

// The settings file: exactly one 1300-byte Prefsdata record, no header, read and written as it stands.
//
// After Loadprefs has thrown, the record holds as much as was read (the rest 0). The caller shows the error
// and then applies Defaultprefs itself and goes on as if there were no file, but without the no-file notice
// and without applying the sound switches. The next Saveprefs first keeps the unreadable file as
// "<file>.bak" (a second name for it, so that the file's own name never goes missing), so nothing the
// player had is lost.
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

    // Replaces the file with the record, atomically: a temporary file in the same directory is written,
    // flushed to disk and renamed over the old one, and the directory is flushed, so a failure or a crash
    // leaves the old file or the new one, whole. A read-only file refuses with "File access denied"; a
    // symbolic link has its target replaced if that is a regular file or does not exist yet, and any other
    // target refuses with "File access denied". Throws InOutError.
    void Saveprefs(const Prefsdata& prefs);

    bool loadFailed() const { return loadFailed_; }
    const std::string& path() const { return path_; }

private:
    std::string resolvedPath();
    void removeStaleTemporaries();
    void writeFile(const std::string& target, const Prefsdata& prefs, mode_t mode);
    void syncDirectory(const std::string& target);

    std::string path_;
    Posixfileops posix_;
    Fileops& ops_;
    bool loadFailed_ = false;
};

}  // namespace gyrell
