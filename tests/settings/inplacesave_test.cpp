// SPDX-License-Identifier: GPL-3.0-or-later
// The save into the old file's own bytes, where no new file can be made beside it for lack of room.
#include "configfixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace gyrell {
namespace {

using testing::bytesOf;
using testing::ConfigfileTest;
using Op = testing::Faultyfileops::Op;

// On a full disk or quota no new file can be made, but the 1300 bytes fit where the old record lies: the run
// is saved there instead of lost. An unreadable file is still never overwritten.
TEST_F(ConfigfileTest, AFullDiskSavesIntoTheOldFilesOwnRoom)
{
    const std::string old = testing::garbageInEveryGap();
    for (const int error : {ENOSPC, EDQUOT}) {
        SCOPED_TRACE(error);
        dir.write("gyrell.cfg", old + "trailing bytes");
        ASSERT_TRUE(file.Loadprefs(prefs));
        prefs.Playtime = 4.5;
        ops.journal.clear();
        ops.failing = Op::Open, ops.error = error, ops.skip = 1;  // the file itself opens; the new one fails
        file.Saveprefs(prefs);
        EXPECT_EQ(stored(), bytesOf(prefs));
        EXPECT_EQ(ops.journal, (std::vector<std::string>{"pwrite gyrell.cfg", "fsync gyrell.cfg"}));
        EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});

        const std::string unreadable = old.substr(0, 700);
        dir.write("gyrell.cfg", unreadable);
        EXPECT_THROW(file.Loadprefs(prefs), InOutError);
        Defaultprefs(prefs);
        ops.failing = Op::Open, ops.error = error, ops.skip = 1;
        try {
            file.Saveprefs(prefs);
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), "Disk full");
        }
        EXPECT_EQ(stored(), unreadable);
        EXPECT_EQ(dir.read("gyrell.cfg.bak"), unreadable);
        std::filesystem::remove(dir.path("gyrell.cfg.bak"));
    }
}

}  // namespace
}  // namespace gyrell
