// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic save: what a kill at any step leaves, the order of the flushes, and the start-up's sweep of the
// temporary files killed saves left.
#include "configfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace gyrell {
namespace {

using testing::bytesOf;
using testing::ConfigfileTest;
using testing::defaultBytes;
using testing::Faultyfileops;
using testing::garbageInEveryGap;
using testing::loadOrDefaults;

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
            loadOrDefaults(killed, prefs);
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
            loadOrDefaults(again, prefs);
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

// The record is on disk before it takes the name, and the name is on disk before the save reports success.
TEST_F(ConfigfileTest, SaveFlushesTheFileBeforeTheRenameAndTheDirectoryAfterIt)
{
    const std::string temporary = "gyrell.cfg.tmp" + std::to_string(::getpid());
    for (const bool failedLoad : {false, true}) {
        SCOPED_TRACE(failedLoad ? "after a failed load" : "after a good load");
        dir.write("gyrell.cfg", failedLoad ? std::string("short") : defaultBytes());
        ops.journal.clear();
        loadOrDefaults(file, prefs);
        file.Saveprefs(prefs);
        std::vector<std::string> expected = {"fsync " + temporary, "rename " + temporary + " gyrell.cfg", "fsync <dir>"};
        if (failedLoad)
            expected.insert(expected.begin(), "fsync gyrell.cfg.bak");  // the copy kept at the load
        EXPECT_EQ(ops.journal, expected);
    }

    // A directory that cannot be flushed is reported, though the new file is already in place.
    ops.failing = Faultyfileops::Op::Fsync, ops.skip = 1, ops.error = EIO;
    prefs.Playtime = 2.0;
    try {
        file.Saveprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "I/O error");
    }
    EXPECT_EQ(stored(), bytesOf(prefs));
}

}  // namespace
}  // namespace gyrell
