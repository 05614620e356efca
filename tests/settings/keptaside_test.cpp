// SPDX-License-Identifier: GPL-3.0-or-later
// The unreadable file kept aside: under a free backup name, never over an older one, and moved where the
// file system has no hard links.
#include "configfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace gyrell {
namespace {

using testing::ConfigfileTest;
using testing::defaultBytes;
using Op = testing::Faultyfileops::Op;

// The unreadable file gets its second name at the load already, so that the error box can name it; an older
// backup that differs is never replaced.
TEST_F(ConfigfileTest, FailedLoadKeepsTheUnreadableFileUnderAFreeBackupName)
{
    const std::string unreadable = testing::garbageInEveryGap().substr(0, 700);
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

}  // namespace
}  // namespace gyrell
