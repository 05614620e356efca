// SPDX-License-Identifier: GPL-3.0-or-later
// The unreadable file kept aside: as a copy of its own under a free backup name, never over an older one,
// and moved aside by the save where its bytes cannot be read.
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

// The unreadable file is kept at the load already, so that the error box can name it; an older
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

// The kept file has its own bytes: a player who puts a record back with cp after the error box writes
// through the old name into the old file, and must not overwrite the kept bytes with it.
TEST_F(ConfigfileTest, WritingThroughTheOldNameAfterAFailedLoadLeavesTheKeptFileAsItWas)
{
    const std::string unreadable = "cut short";
    dir.write("gyrell.cfg", unreadable);
    EXPECT_THROW(file.Loadprefs(prefs), InOutError);
    ASSERT_EQ(file.keptAside(), dir.path("gyrell.cfg.bak"));
    EXPECT_FALSE(std::filesystem::equivalent(dir.path("gyrell.cfg"), dir.path("gyrell.cfg.bak")));

    dir.write("gyrell.cfg", defaultBytes());  // truncates and writes the same file, as cp does
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
    ASSERT_TRUE(file.Loadprefs(prefs));
    file.Saveprefs(prefs);
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
    EXPECT_EQ(stored(), defaultBytes());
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

// The copy needs no hard links: where the file system has none, the load keeps the file all the same. A file
// that cannot be read cannot be copied: nothing is kept at the load, the save moves it aside, and puts it
// back when the new file cannot take its place.
TEST_F(ConfigfileTest, UnreadableFileIsKeptWithoutHardLinksAndMovedAsideWhenItCannotBeRead)
{
    const std::string unreadable(10, '\x01');
    dir.write("gyrell.cfg", unreadable);
    ops.linkError = EPERM;
    try {
        file.Loadprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(file.failureText(e), "Read beyond end of file\n\nThe old file was kept as \"" +
                                            dir.path("gyrell.cfg.bak") +
                                            "\". The game starts with the default settings.");
    }
    Defaultprefs(prefs);
    file.Saveprefs(prefs);
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
    EXPECT_EQ(stored(), defaultBytes());

    const char* const outcomes[] = {nullptr, "I/O error"};  // the save's text; nullptr when it goes through
    for (const char* text : outcomes) {
        SCOPED_TRACE(text == nullptr ? "moved aside" : "put back");
        std::filesystem::remove(dir.path("gyrell.cfg.bak"));
        dir.write("gyrell.cfg", unreadable);
        ops.readError = EIO;
        try {
            file.Loadprefs(prefs);
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_EQ(file.failureText(e), "I/O error");
        }
        EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
        Defaultprefs(prefs);
        if (text == nullptr) {
            file.Saveprefs(prefs);
            EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
            EXPECT_EQ(stored(), defaultBytes());
        } else {
            ops.failing = Op::Rename, ops.error = EIO, ops.skip = 1;  // the new file's rename, after the move
            try {
                file.Saveprefs(prefs);
                ADD_FAILURE() << "no error";
            } catch (const InOutError& e) {
                EXPECT_STREQ(e.what(), text);
            }
            EXPECT_EQ(stored(), unreadable);
            EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
        }
        ops.readError = 0;
    }
}

}  // namespace
}  // namespace gyrell
