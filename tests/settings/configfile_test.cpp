// Loading and saving gyrell.cfg: the table of files, the failure texts, the atomic save and the kept backup.
#include "configfile.h"

#include "faultyfileops.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <random>

namespace gyrell {
namespace {

using testing::Faultyfileops;
using testing::Scratchdir;
using Op = Faultyfileops::Op;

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

TEST_F(ConfigfileTest, SaveAfterAFailedLoadKeepsTheUnreadableFileAsBak)
{
    const std::string unreadable = garbageInEveryGap().substr(0, 700);
    dir.write("gyrell.cfg", unreadable);
    dir.write("gyrell.cfg.bak", "an older backup");
    EXPECT_THROW(file.Loadprefs(prefs), InOutError);
    Defaultprefs(prefs);  // what the main window does after the error box

    file.Saveprefs(prefs);
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
    EXPECT_EQ(stored(), defaultBytes());
    EXPECT_FALSE(file.loadFailed());

    // Only once: the file it wrote itself is not backed up again.
    file.Saveprefs(prefs);
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
}

TEST_F(ConfigfileTest, FailedSaveAfterAFailedLoadPutsTheUnreadableFileBack)
{
    const std::string unreadable(10, '\x01');
    dir.write("gyrell.cfg", unreadable);
    EXPECT_THROW(file.Loadprefs(prefs), InOutError);
    Defaultprefs(prefs);
    ops.failing = Op::Rename, ops.skip = 1;  // keeping it aside works, the replacement fails
    EXPECT_THROW(file.Saveprefs(prefs), InOutError);
    EXPECT_EQ(stored(), unreadable);
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
    EXPECT_TRUE(file.loadFailed());  // the next attempt still keeps it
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
