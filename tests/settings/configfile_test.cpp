// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving gyrell.cfg: the table of files, what is refused, and the failure texts.
#include "configfile.h"

#include "configfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace gyrell {
namespace {

using testing::bytesOf;
using testing::ConfigfileTest;
using testing::defaultBytes;
using testing::Faultyfileops;
using testing::garbageInEveryGap;
using Op = Faultyfileops::Op;

// A UNIX socket bound at the path, as a program listening there would leave it.
int boundSocket(const std::string& path)
{
    // The caller owns the returned descriptor. Closing it does not remove the name from the
    // directory, so the socket can still be found at the path afterwards.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy stops one byte short of the array, and the address started out zeroed, so the name
    // always ends in a null byte. The path has to fit in sun_path.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return s;
}

// One row of the load table. When an error text is given the load has to throw, so "found" is
// compared only in the rows without one.
struct Filecase {
    const char* what;
    std::string content;  // the file's bytes; "<none>" for no file, "<dir>" for a directory
    const char* error;    // nullptr when the load succeeds
    bool found;
    std::string record;   // the record afterwards
};

TEST_F(ConfigfileTest, LoadsEveryKindOfFileAsTheGameAlwaysDid)
{
    // Non-zero bytes in the gaps show whether the load and the save carry the whole record, not
    // just the fields with a meaning.
    const std::string garbage = garbageInEveryGap();
    const std::string longer = garbage + std::string(700, '\x77');
    // Prefsdatasize is 1300, so 1299 bytes are one too few: the load throws, yet keeps what it
    // read and leaves the last byte zero. A directory counts as no file: the load returns false
    // and fills in the defaults.
    const Filecase cases[] = {
        {"defaults", defaultBytes(), nullptr, true, defaultBytes()},
        {"garbage in every gap", garbage, nullptr, true, garbage},
        {"a longer file", longer, nullptr, true, garbage},
        {"an empty file", "", "Read beyond end of file", true, std::string(Prefsdatasize, '\0')},
        {"1299 bytes", garbage.substr(0, 1299), "Read beyond end of file", true, garbage.substr(0, 1299) + '\0'},
        {"a directory", "<dir>", nullptr, false, defaultBytes()},
        {"no file", "<none>", nullptr, false, defaultBytes()},
    };
    for (const Filecase& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before may have left a directory under this name, which a plain write could not
        // replace.
        std::filesystem::remove_all(dir.path("gyrell.cfg"));
        if (c.content == "<dir>")
            std::filesystem::create_directory(dir.path("gyrell.cfg"));
        else if (c.content != "<none>")
            dir.write("gyrell.cfg", c.content);
        // A pattern that no row expects as its whole record, so the zeros and the defaults
        // compared below must come from the load itself and not from an earlier row.
        std::memset(&prefs, 0x5A, sizeof prefs);

        if (c.error == nullptr) {
            EXPECT_EQ(file.Loadprefs(prefs), c.found);
            // The same object serves all the rows, so the flag has to fall back to false: the
            // directory row comes right after two loads that failed.
            EXPECT_FALSE(file.loadFailed());
        } else {
            try {
                file.Loadprefs(prefs);
                ADD_FAILURE() << "no error";
            } catch (const InOutError& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
            EXPECT_TRUE(file.loadFailed());
        }
        EXPECT_EQ(bytesOf(prefs), c.record);
        if (c.content == "<dir>")
            EXPECT_TRUE(std::filesystem::is_directory(dir.path("gyrell.cfg")));
        else if (c.content == "<none>")
            EXPECT_FALSE(std::filesystem::exists(dir.path("gyrell.cfg")));  // not created before the first save
        else
            EXPECT_EQ(stored(), c.content);  // the load never changes the file
    }
}

// Starts from a file longer than the record: the load ignores the tail, and the save replaces the
// whole file, so the result is exactly 1300 bytes.
TEST_F(ConfigfileTest, SaveWritesExactlyTheRecordAndLoadReadsItBackByteForByte)
{
    const std::string garbage = garbageInEveryGap();
    dir.write("gyrell.cfg", garbage + "trailing bytes that the save drops");
    ASSERT_TRUE(file.Loadprefs(prefs));
    file.Saveprefs(prefs);
    EXPECT_EQ(stored(), garbage);

    // Zeroed and separate from the record just saved, so a match can only come from reading the
    // file.
    Prefsdata again{};
    ASSERT_TRUE(file.Loadprefs(again));
    EXPECT_EQ(bytesOf(again), garbage);
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
}

TEST_F(ConfigfileTest, FirstSaveWithoutAFileCreatesOneOf1300Bytes)
{
    // A missing file is no error: the load returns false and leaves the defaults, which the save
    // below then writes with one field changed.
    ASSERT_FALSE(file.Loadprefs(prefs));
    prefs.Playtime = 0.25;
    file.Saveprefs(prefs);
    EXPECT_EQ(stored(), bytesOf(prefs));
    EXPECT_EQ(Configfile().path(), "gyrell.cfg");  // the default is the working directory's file
}

TEST_F(ConfigfileTest, SaveThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink)
{
    std::filesystem::create_directory(dir.path("real"));
    dir.write("real/settings", defaultBytes());
    // The link's text is relative, so it resolves from the directory holding the link, not from
    // the working directory of the test.
    std::filesystem::create_symlink("real/settings", dir.path("gyrell.cfg"));
    ASSERT_TRUE(file.Loadprefs(prefs));
    prefs.Training = 1;
    file.Saveprefs(prefs);
    // Renaming a new file over the link itself would turn "gyrell.cfg" into a regular file and
    // leave the target with its old bytes; the save has to follow the link first.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("gyrell.cfg")));
    EXPECT_EQ(dir.read("real/settings"), bytesOf(prefs));
    EXPECT_EQ(dir.names(), (std::set<std::string>{"gyrell.cfg", "real"}));
}

// Things that are not files: a FIFO with a record waiting in it (read, it would even load), a link to a
// device that reads as endless zeros, a socket. None is opened for reading, and none hangs the start.
TEST_F(ConfigfileTest, LoadRefusesAnythingButARegularFile)
{
    const std::string name = dir.path("gyrell.cfg");
    // Each maker returns a descriptor that must stay open during the load, or -1 when there is
    // none to keep.
    const std::pair<const char*, std::function<int()>> cases[] = {
        {"a FIFO",
         [&] {
             EXPECT_EQ(::mkfifo(name.c_str(), 0644), 0);
             // Opened for both reading and writing, the FIFO needs no other process at its far
             // end, so neither this open nor the write below waits. The record stays in the FIFO
             // only while a descriptor is open.
             const int writer = ::open(name.c_str(), O_RDWR | O_NONBLOCK);
             EXPECT_EQ(::write(writer, defaultBytes().data(), Prefsdatasize), static_cast<ssize_t>(Prefsdatasize));
             return writer;
         }},
        {"a link to /dev/zero",
         [&] {
             std::filesystem::create_symlink("/dev/zero", name);
             return -1;
         }},
        {"a socket", [&] { return boundSocket(name); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(name);
        const int keep = make();
        std::memset(&prefs, 0x5A, sizeof prefs);
        try {
            file.Loadprefs(prefs);
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), "File access denied");
        }
        EXPECT_TRUE(file.loadFailed());
        // A refused load clears the record to zeros; it does not fall back to the defaults as a
        // missing file does.
        EXPECT_EQ(bytesOf(prefs), std::string(Prefsdatasize, '\0'));
        if (keep >= 0)
            ::close(keep);
    }
}

// The save replaces regular files only: through a link it never turns a device, a FIFO or a socket into a
// 1300-byte file, but a link to a name not there yet creates it.
TEST_F(ConfigfileTest, SaveThroughALinkRefusesAnyTargetButARegularFile)
{
    std::filesystem::create_directory(dir.path("real"));
    const std::string target = dir.path("real/target");
    // "make" creates the object at real/target, and "unchanged" looks at that same path after the
    // refused save, following a link if there is one.
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<bool()> unchanged;
    } cases[] = {
        {"a FIFO", [&] { ::mkfifo(target.c_str(), 0644); },
         [&] { return std::filesystem::is_fifo(target); }},
        // Made as root, as the tests run in CI; elsewhere a FIFO stands in for it.
        {"a device",
         [&] {
             if (::mknod(target.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
                 ::mkfifo(target.c_str(), 0644);
         },
         [&] { return std::filesystem::is_character_file(target) || std::filesystem::is_fifo(target); }},
        {"a socket", [&] { ::close(boundSocket(target)); }, [&] { return std::filesystem::is_socket(target); }},
        {"a directory", [&] { std::filesystem::create_directory(target); },
         [&] { return std::filesystem::is_directory(target); }},
    };
    // Each object is tried in two layouts: first gyrell.cfg links to hop, which links to
    // real/target; then the object itself bears the name gyrell.cfg.
    for (const bool direct : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (direct ? " named gyrell.cfg" : " behind two links"));
            // In the direct layout the target is a link to gyrell.cfg. remove_all deletes a link
            // and not what it points to, so each name is removed separately.
            std::filesystem::remove_all(target);
            std::filesystem::remove_all(dir.path("gyrell.cfg"));
            std::filesystem::remove_all(dir.path("hop"));
            c.make();
            if (direct) {
                // The rename moves the object without changing its kind. The link left at the old
                // place lets "unchanged" find it through the target path.
                std::filesystem::rename(target, dir.path("gyrell.cfg"));
                std::filesystem::create_symlink(dir.path("gyrell.cfg"), target);  // for the check below
            } else {
                std::filesystem::create_symlink("real/target", dir.path("hop"));
                std::filesystem::create_symlink("hop", dir.path("gyrell.cfg"));
            }
            try {
                file.Saveprefs(prefs);
                ADD_FAILURE() << "no error";
            } catch (const InOutError& e) {
                EXPECT_STREQ(e.what(), "File access denied");
            }
            EXPECT_TRUE(c.unchanged());
            EXPECT_EQ(dir.names().count("gyrell.cfg"), 1u);
            // A temporary file could lie beside the link or beside the target, so both directories
            // are searched.
            for (const auto& name : dir.names())
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            for (const auto& entry : std::filesystem::directory_iterator(dir.path("real")))
                EXPECT_EQ(entry.path().filename(), "target");
        }
    }

    // The last case is a link whose target does not exist: the save creates the target and keeps
    // the link.
    std::filesystem::remove_all(target);
    std::filesystem::remove_all(dir.path("gyrell.cfg"));
    std::filesystem::create_symlink("real/target", dir.path("gyrell.cfg"));
    Defaultprefs(prefs);
    file.Saveprefs(prefs);
    EXPECT_EQ(dir.read("real/target"), defaultBytes());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("gyrell.cfg")));
}

// One injected failure: the operation that fails, the errno it fails with, and the text the
// exception must carry. An error of 0 stands for a read or write that comes up short without an
// errno.
struct Faultcase {
    const char* what;
    Op op;
    int error;
    // How many calls of that operation succeed before the failing one; 0 makes the first call
    // fail.
    int skip;
    const char* text;
};

TEST_F(ConfigfileTest, LoadFailuresRaiseThePlatformTexts)
{
    // The file on disk is complete, so each failure comes from the injected fault alone. A failing
    // close counts as a failed load even though the bytes had already been read.
    const Faultcase cases[] = {
        {"the directory cannot be searched", Op::Stat, EACCES, 0, "File access denied"},
        {"read-only or locked file", Op::Open, EACCES, 0, "File access denied"},
        {"no descriptors left", Op::Open, EMFILE, 0, "Too many open files"},
        {"failing disk", Op::Read, EIO, 0, "I/O error"},
        {"read ends early", Op::Read, 0, 0, "Read beyond end of file"},
        {"close fails", Op::Close, EIO, 0, "I/O error"},
        {"the open file cannot be examined", Op::Fstat, EIO, 0, "I/O error"},
    };
    dir.write("gyrell.cfg", garbageInEveryGap());
    for (const Faultcase& c : cases) {
        SCOPED_TRACE(c.what);
        // All the settings are replaced together, so nothing of the previous row's fault carries
        // over.
        ops.failing = c.op, ops.error = c.error, ops.skip = c.skip;
        try {
            file.Loadprefs(prefs);
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_TRUE(file.loadFailed());
        EXPECT_EQ(stored(), garbageInEveryGap());
    }
}

TEST_F(ConfigfileTest, OpenDeniedLeavesTheRecordAllZero)
{
    dir.write("gyrell.cfg", defaultBytes());
    // The file exists but cannot be opened, so the record must be zeros and not the defaults that
    // a missing file gives.
    ops.failing = Op::Open, ops.error = EACCES;
    std::memset(&prefs, 0x5A, sizeof prefs);
    EXPECT_THROW(file.Loadprefs(prefs), InOutError);
    EXPECT_EQ(bytesOf(prefs), std::string(Prefsdatasize, '\0'));
}

// Whatever step fails, the old file is left byte for byte and no temporary file is left behind.
TEST_F(ConfigfileTest, FailedSaveRaisesThePlatformTextAndLeavesTheOldFileAsItWas)
{
    // The rows follow the order of the save's steps up to the rename. A failing flush of the
    // directory has no row here, because it comes after the rename, when the new file is already
    // in place.
    const Faultcase cases[] = {
        {"read-only gyrell.cfg", Op::Access, EACCES, 0, "File access denied"},
        {"read-only file system", Op::Access, EROFS, 0, "File access denied"},
        {"unwritable directory", Op::Open, EACCES, 0, "File access denied"},
        {"write stops halfway", Op::Write, 0, 0, "Disk full"},
        {"no space", Op::Write, ENOSPC, 0, "Disk full"},
        {"quota exceeded", Op::Write, EDQUOT, 0, "Disk full"},
        {"flush to disk fails", Op::Fsync, EIO, 0, "I/O error"},
        {"close reports lost data", Op::Close, ENOSPC, 0, "Disk full"},
        {"rename fails", Op::Rename, EIO, 0, "I/O error"},
    };
    const std::string old = garbageInEveryGap();
    Prefsdata changed;
    Defaultprefs(changed);
    changed.Playtime = 3.5;
    for (const Faultcase& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("gyrell.cfg", old);
        ops.failing = c.op, ops.error = c.error, ops.skip = c.skip;
        try {
            file.Saveprefs(changed);
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(stored(), old);
        // The single name rules out a temporary file and a .bak alike.
        EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
    }
}

TEST_F(ConfigfileTest, SaveOverADirectoryOfThatNameIsRefused)
{
    std::filesystem::create_directory(dir.path("gyrell.cfg"));
    // The load treats the directory as a missing file and does not throw; only the save reports
    // it.
    EXPECT_FALSE(file.Loadprefs(prefs));
    try {
        file.Saveprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("gyrell.cfg")));
}

TEST_F(ConfigfileTest, SuccessfulLoadMakesNoBackup)
{
    dir.write("gyrell.cfg", defaultBytes());
    ASSERT_TRUE(file.Loadprefs(prefs));
    file.Saveprefs(prefs);
    // A .bak is kept only after a load that failed, so a good load followed by a save leaves one
    // file.
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
}

// Any file of 0 to 2000 bytes loads or fails with the right text, and a full one saves back its first 1300 bytes.
TEST_F(ConfigfileTest, TenThousandRandomFilesLoadAndSaveSoundly)
{
    ops.durable = false;
    // The fixed seed repeats the same files on every run with the same standard library, so a
    // failing file number can be reproduced.
    std::mt19937 random(20240611);
    // Both bounds are included: 1300 of the 2001 sizes are too short and 701 hold a full record,
    // so both branches below are well used.
    std::uniform_int_distribution<std::size_t> size(0, 2000);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 10'000; ++n) {
        std::string content(size(random), '\0');
        for (char& b : content)
            b = static_cast<char>(byte(random));
        // Removed first each time: ext4 flushes a file truncated or renamed over, which would take minutes.
        std::filesystem::remove(dir.path("gyrell.cfg"));
        // A short file's failed load keeps a copy here, which must not carry over into the next
        // round.
        std::filesystem::remove(dir.path("gyrell.cfg.bak"));
        dir.write("gyrell.cfg", content);
        SCOPED_TRACE(::testing::Message() << "file " << n << " of " << content.size() << " bytes");

        const std::string prefix = content.substr(0, Prefsdatasize);
        if (content.size() < Prefsdatasize) {
            try {
                file.Loadprefs(prefs);
                ADD_FAILURE() << "no error";
            } catch (const InOutError& e) {
                ASSERT_STREQ(e.what(), "Read beyond end of file");
            }
            // A file of 400 bytes gives those 400 followed by 900 zeros. The record still holds
            // the previous round's bytes before the load, so the zeros show that it was cleared.
            ASSERT_EQ(bytesOf(prefs), prefix + std::string(Prefsdatasize - prefix.size(), '\0'));
        } else {
            ASSERT_TRUE(file.Loadprefs(prefs));
            // The save writes from the record in memory and does not need the old file. For a file
            // of 2000 bytes it stores the first 1300.
            std::filesystem::remove(dir.path("gyrell.cfg"));
            file.Saveprefs(prefs);
            ASSERT_EQ(stored(), prefix);
        }
    }
}

}  // namespace
}  // namespace gyrell
