// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving gyrell.cfg: the table of files, the failure texts, the atomic save and the kept backup.
#include "configfile.h"

#include "faultyfileops.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <functional>
#include <random>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gyrell {
namespace {

using testing::Faultyfileops;
using testing::Scratchdir;
using Op = Faultyfileops::Op;

// A UNIX socket bound at the path, as a program listening there would leave it.
int boundSocket(const std::string& path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return s;
}

std::string bytesOf(const Prefsdata& prefs) { return {reinterpret_cast<const char*>(&prefs), sizeof prefs}; }

std::string defaultBytes()
{
    Prefsdata prefs;
    Defaultprefs(prefs);
    return bytesOf(prefs);
}

// Defaults with something in every byte that carries no meaning, and a length byte no game would write.
std::string garbageInEveryGap()
{
    std::string bytes = defaultBytes();
    bytes[3] = '\xAB';
    for (std::size_t entry = 20; entry < Prefsdatasize; entry += 128) {
        for (std::size_t i = entry + 1 + static_cast<unsigned char>(bytes[entry]); i < entry + 121; ++i)
            bytes[i] = static_cast<char>(i);
        bytes.replace(entry + 121, 3, "\xC1\xC2\xC3");
    }
    bytes[20] = static_cast<char>(200);
    return bytes;
}

class ConfigfileTest : public ::testing::Test {
protected:
    Scratchdir dir;
    Faultyfileops ops;
    Configfile file{dir.path("gyrell.cfg"), ops};
    Prefsdata prefs{};

    std::string stored() const { return dir.read("gyrell.cfg"); }
};

struct Filecase {
    const char* what;
    std::string content;  // the file's bytes; "<none>" for no file, "<dir>" for a directory
    const char* error;    // nullptr when the load succeeds
    bool found;
    std::string record;   // the record afterwards
};

TEST_F(ConfigfileTest, LoadsEveryKindOfFileAsTheGameAlwaysDid)
{
    const std::string garbage = garbageInEveryGap();
    const std::string longer = garbage + std::string(700, '\x77');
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
        std::filesystem::remove_all(dir.path("gyrell.cfg"));
        if (c.content == "<dir>")
            std::filesystem::create_directory(dir.path("gyrell.cfg"));
        else if (c.content != "<none>")
            dir.write("gyrell.cfg", c.content);
        std::memset(&prefs, 0x5A, sizeof prefs);

        if (c.error == nullptr) {
            EXPECT_EQ(file.Loadprefs(prefs), c.found);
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

TEST_F(ConfigfileTest, SaveWritesExactlyTheRecordAndLoadReadsItBackByteForByte)
{
    const std::string garbage = garbageInEveryGap();
    dir.write("gyrell.cfg", garbage + "trailing bytes that the save drops");
    ASSERT_TRUE(file.Loadprefs(prefs));
    file.Saveprefs(prefs);
    EXPECT_EQ(stored(), garbage);

    Prefsdata again{};
    ASSERT_TRUE(file.Loadprefs(again));
    EXPECT_EQ(bytesOf(again), garbage);
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
}

TEST_F(ConfigfileTest, FirstSaveWithoutAFileCreatesOneOf1300Bytes)
{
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
    std::filesystem::create_symlink("real/settings", dir.path("gyrell.cfg"));
    ASSERT_TRUE(file.Loadprefs(prefs));
    prefs.Training = 1;
    file.Saveprefs(prefs);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("gyrell.cfg")));
    EXPECT_EQ(dir.read("real/settings"), bytesOf(prefs));
    EXPECT_EQ(dir.names(), (std::set<std::string>{"gyrell.cfg", "real"}));
}

// Things that are not files: a FIFO with a record waiting in it (read, it would even load), a link to a
// device that reads as endless zeros, a socket. None is opened for reading, and none hangs the start.
TEST_F(ConfigfileTest, LoadRefusesAnythingButARegularFile)
{
    const std::string name = dir.path("gyrell.cfg");
    const std::pair<const char*, std::function<int()>> cases[] = {
        {"a FIFO",
         [&] {
             EXPECT_EQ(::mkfifo(name.c_str(), 0644), 0);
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
    for (const bool direct : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (direct ? " named gyrell.cfg" : " behind two links"));
            std::filesystem::remove_all(target);
            std::filesystem::remove_all(dir.path("gyrell.cfg"));
            std::filesystem::remove_all(dir.path("hop"));
            c.make();
            if (direct) {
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
            for (const auto& name : dir.names())
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            for (const auto& entry : std::filesystem::directory_iterator(dir.path("real")))
                EXPECT_EQ(entry.path().filename(), "target");
        }
    }

    std::filesystem::remove_all(target);
    std::filesystem::remove_all(dir.path("gyrell.cfg"));
    std::filesystem::create_symlink("real/target", dir.path("gyrell.cfg"));
    Defaultprefs(prefs);
    file.Saveprefs(prefs);
    EXPECT_EQ(dir.read("real/target"), defaultBytes());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("gyrell.cfg")));
}

// A process id that no running process holds: a child's, once it has ended and been reaped.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Temporary files of a save that was killed are removed at the next start; another game's live one is not.
TEST_F(ConfigfileTest, LoadRemovesOnlyTheStaleTemporaryFilesOfASave)
{
    const std::string ended = "gyrell.cfg.tmp" + std::to_string(endedProcess());
    const std::string ours = "gyrell.cfg.tmp" + std::to_string(::getpid());
    const std::string running = "gyrell.cfg.tmp" + std::to_string(::getppid());
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "with a settings file" : "without one");
        for (const auto& name : dir.names())
            std::filesystem::remove_all(dir.path(name));
        if (withFile)
            dir.write("gyrell.cfg", defaultBytes());
        for (const std::string& name : {ended, ours, running, std::string("gyrell.cfg.tmp12x"),
                                        std::string("other.cfg.tmp1"), std::string("gyrell.cfg.bak")})
            dir.write(name, "partial");
        std::filesystem::create_directory(dir.path("gyrell.cfg.tmp1"));

        EXPECT_EQ(file.Loadprefs(prefs), withFile);
        std::set<std::string> expected = {running, "gyrell.cfg.tmp12x", "other.cfg.tmp1", "gyrell.cfg.bak",
                                          "gyrell.cfg.tmp1"};
        if (withFile)
            expected.insert("gyrell.cfg");
        EXPECT_EQ(dir.names(), expected);
    }
}

// A kill at any step of the save leaves "gyrell.cfg" in place, whole, old or new; the bytes of an unreadable
// file survive in the .bak; and the next run's start and save leave no other file behind.
TEST_F(ConfigfileTest, KillAtAnyStepOfTheSaveLosesNothing)
{
    const std::string valid = garbageInEveryGap();
    const std::string unreadable = garbageInEveryGap().substr(0, 700);
    for (const std::string& old : {valid, unreadable}) {
        const bool readable = old.size() == Prefsdatasize;
        bool finished = false;
        for (int kill = 0; !finished; ++kill) {
            SCOPED_TRACE(::testing::Message() << (readable ? "valid" : "unreadable") << " file, killed at call "
                                              << kill << " of the save");
            ASSERT_LT(kill, 100);
            for (const auto& name : dir.names())
                std::filesystem::remove(dir.path(name));
            dir.write("gyrell.cfg", old);

            Faultyfileops run;
            Configfile killed(dir.path("gyrell.cfg"), run);
            try {
                killed.Loadprefs(prefs);
            } catch (const InOutError&) {
                Defaultprefs(prefs);
            }
            prefs.Playtime = 7.0;
            const std::string fresh = bytesOf(prefs);
            run.calls = 0;
            run.killAt = kill;
            try {
                killed.Saveprefs(prefs);
                finished = true;
            } catch (const Faultyfileops::Killed&) {
            }

            const std::string now = stored();
            EXPECT_TRUE(now == old || now == fresh) << now.size() << " bytes";
            EXPECT_TRUE(!finished || now == fresh);
            EXPECT_TRUE(readable || now == old || dir.read("gyrell.cfg.bak") == old);

            Faultyfileops next;
            Configfile again(dir.path("gyrell.cfg"), next);
            try {
                again.Loadprefs(prefs);
            } catch (const InOutError&) {
                Defaultprefs(prefs);
            }
            again.Saveprefs(prefs);
            if (readable) {
                EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
            } else {
                EXPECT_EQ(dir.names(), (std::set<std::string>{"gyrell.cfg", "gyrell.cfg.bak"}));
                EXPECT_EQ(dir.read("gyrell.cfg.bak"), old);
            }
        }
    }
}

struct Faultcase {
    const char* what;
    Op op;
    int error;
    int skip;
    const char* text;
};

TEST_F(ConfigfileTest, LoadFailuresRaiseThePlatformTexts)
{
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
    ops.failing = Op::Open, ops.error = EACCES;
    std::memset(&prefs, 0x5A, sizeof prefs);
    EXPECT_THROW(file.Loadprefs(prefs), InOutError);
    EXPECT_EQ(bytesOf(prefs), std::string(Prefsdatasize, '\0'));
}

// Whatever step fails, the old file is left byte for byte and no temporary file is left behind.
TEST_F(ConfigfileTest, FailedSaveRaisesThePlatformTextAndLeavesTheOldFileAsItWas)
{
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
        EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
    }
}

TEST_F(ConfigfileTest, SaveOverADirectoryOfThatNameIsRefused)
{
    std::filesystem::create_directory(dir.path("gyrell.cfg"));
    EXPECT_FALSE(file.Loadprefs(prefs));
    try {
        file.Saveprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("gyrell.cfg")));
}

// The unreadable file gets its second name at the load already, so that the error box can name it; an older
// backup that differs is never replaced.
TEST_F(ConfigfileTest, FailedLoadKeepsTheUnreadableFileUnderAFreeBackupName)
{
    const std::string unreadable = garbageInEveryGap().substr(0, 700);
    dir.write("gyrell.cfg", unreadable);
    dir.write("gyrell.cfg.bak", "an older backup");
    try {
        file.Loadprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(file.keptAside(), dir.path("gyrell.cfg.bak.1"));
        EXPECT_EQ(file.failureText(e), "Read beyond end of file\n\nThe old file was kept as \"" +
                                            dir.path("gyrell.cfg.bak.1") +
                                            "\". The game starts with the default settings.");
    }
    EXPECT_EQ(dir.read("gyrell.cfg.bak.1"), unreadable);
    EXPECT_EQ(stored(), unreadable);  // still under its own name
    Defaultprefs(prefs);  // what the main window does after the error box

    file.Saveprefs(prefs);
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), "an older backup");
    EXPECT_EQ(dir.read("gyrell.cfg.bak.1"), unreadable);
    EXPECT_EQ(stored(), defaultBytes());
    EXPECT_FALSE(file.loadFailed());

    // Only once: the file it wrote itself is not backed up again.
    file.Saveprefs(prefs);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"gyrell.cfg", "gyrell.cfg.bak", "gyrell.cfg.bak.1"}));
}

// Two failed starts in a row, each over a different unreadable file, and a third over the same one again:
// every old file is kept, and the same bytes are not kept twice.
TEST_F(ConfigfileTest, FailedStartsInARowKeepEveryOldRecord)
{
    const std::string first(10, '\x01'), second(20, '\x02');
    for (const std::string& old : {first, second, second}) {
        dir.write("gyrell.cfg", old);
        Configfile start(dir.path("gyrell.cfg"), ops);
        EXPECT_THROW(start.Loadprefs(prefs), InOutError);
        Defaultprefs(prefs);
        start.Saveprefs(prefs);
    }
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), first);
    EXPECT_EQ(dir.read("gyrell.cfg.bak.1"), second);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"gyrell.cfg", "gyrell.cfg.bak", "gyrell.cfg.bak.1"}));
    EXPECT_EQ(stored(), defaultBytes());
}

TEST_F(ConfigfileTest, FailedSaveAfterAFailedLoadLeavesTheUnreadableFileInPlace)
{
    const std::string unreadable(10, '\x01');
    dir.write("gyrell.cfg", unreadable);
    EXPECT_THROW(file.Loadprefs(prefs), InOutError);
    Defaultprefs(prefs);
    ops.failing = Op::Rename;
    EXPECT_THROW(file.Saveprefs(prefs), InOutError);
    EXPECT_EQ(stored(), unreadable);
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"gyrell.cfg", "gyrell.cfg.bak"}));
    EXPECT_TRUE(file.loadFailed());
}

// Without hard links the load cannot keep the file under a second name; the save then moves it aside, and
// puts it back when the new file cannot take its place.
TEST_F(ConfigfileTest, UnreadableFileIsMovedAsideWhereTheFileSystemHasNoHardLinks)
{
    const std::string unreadable(10, '\x01');
    const struct {
        int error;
        const char* text;  // nullptr when the save goes through
    } cases[] = {{EPERM, nullptr}, {EOPNOTSUPP, nullptr}, {EIO, "I/O error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::filesystem::remove(dir.path("gyrell.cfg.bak"));
        dir.write("gyrell.cfg", unreadable);
        ops.linkError = c.error;
        try {
            file.Loadprefs(prefs);
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_EQ(file.failureText(e), "Read beyond end of file");
        }
        EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
        Defaultprefs(prefs);
        if (c.text == nullptr) {
            file.Saveprefs(prefs);
            EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
            EXPECT_EQ(stored(), defaultBytes());
        } else {
            try {
                file.Saveprefs(prefs);
                ADD_FAILURE() << "no error";
            } catch (const InOutError& e) {
                EXPECT_STREQ(e.what(), c.text);
            }
            EXPECT_EQ(stored(), unreadable);
            EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
        }
    }
    // Moved aside, and the new file's rename fails: the old one is put back.
    ops.linkError = EPERM;
    std::filesystem::remove(dir.path("gyrell.cfg.bak"));
    dir.write("gyrell.cfg", unreadable);
    EXPECT_THROW(file.Loadprefs(prefs), InOutError);
    Defaultprefs(prefs);
    ops.failing = Op::Rename, ops.skip = 1;
    EXPECT_THROW(file.Saveprefs(prefs), InOutError);
    EXPECT_EQ(stored(), unreadable);
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
}

// The record is on disk before it takes the name, and the name is on disk before the save reports success.
TEST_F(ConfigfileTest, SaveFlushesTheFileBeforeTheRenameAndTheDirectoryAfterIt)
{
    const std::string temporary = "gyrell.cfg.tmp" + std::to_string(::getpid());
    for (const bool failedLoad : {false, true}) {
        SCOPED_TRACE(failedLoad ? "after a failed load" : "after a good load");
        dir.write("gyrell.cfg", failedLoad ? std::string("short") : defaultBytes());
        ops.journal.clear();
        try {
            file.Loadprefs(prefs);
        } catch (const InOutError&) {
            Defaultprefs(prefs);
        }
        file.Saveprefs(prefs);
        std::vector<std::string> expected = {"fsync " + temporary, "rename " + temporary + " gyrell.cfg", "fsync <dir>"};
        if (failedLoad)
            expected.insert(expected.begin(), "link gyrell.cfg gyrell.cfg.bak");  // at the load
        EXPECT_EQ(ops.journal, expected);
    }

    // A directory that cannot be flushed is reported, though the new file is already in place.
    ops.failing = Op::Fsync, ops.skip = 1, ops.error = EIO;
    prefs.Playtime = 2.0;
    try {
        file.Saveprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "I/O error");
    }
    EXPECT_EQ(stored(), bytesOf(prefs));
}

TEST_F(ConfigfileTest, SuccessfulLoadMakesNoBackup)
{
    dir.write("gyrell.cfg", defaultBytes());
    ASSERT_TRUE(file.Loadprefs(prefs));
    file.Saveprefs(prefs);
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
}

// Any file of 0 to 2000 bytes loads or fails with the right text, and a full one saves back its first 1300 bytes.
TEST_F(ConfigfileTest, TenThousandRandomFilesLoadAndSaveSoundly)
{
    ops.durable = false;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> size(0, 2000);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 10'000; ++n) {
        std::string content(size(random), '\0');
        for (char& b : content)
            b = static_cast<char>(byte(random));
        // Removed first each time: ext4 flushes a file truncated or renamed over, which would take minutes.
        std::filesystem::remove(dir.path("gyrell.cfg"));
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
            ASSERT_EQ(bytesOf(prefs), prefix + std::string(Prefsdatasize - prefix.size(), '\0'));
        } else {
            ASSERT_TRUE(file.Loadprefs(prefs));
            std::filesystem::remove(dir.path("gyrell.cfg"));
            file.Saveprefs(prefs);
            ASSERT_EQ(stored(), prefix);
        }
    }
}

}  // namespace
}  // namespace gyrell
