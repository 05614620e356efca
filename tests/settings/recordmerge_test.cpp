// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game sharing one gyrell.cfg: the merge of tables and play time, alone and through saves.
#include "configfile.h"
#include "recordmerge.h"

#include "faultyfileops.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace gyrell {
namespace {

using testing::Faultyfileops;
using testing::Scratchdir;

using Places = std::vector<std::pair<std::string, int>>;  // best first

Highscoretable tableOf(const Places& places)
{
    Highscoretable table{};
    for (int k = 1; k <= Highscoreplaces; ++k) {
        table.place(k).setName(places[k - 1].first);
        table.place(k).Points = places[k - 1].second;
    }
    return table;
}

Places placesOf(const Highscoretable& table)
{
    Places places;
    for (const Highscoreentry& entry : table.Entries) places.emplace_back(entry.name(), entry.Points);
    return places;
}

const Places Start = {{"Odo", 50}, {"Mira", 50}, {"Tam", 30}, {"Wendel", 10}, {"Petra", 0}};

struct Tablecase {
    const char* what;
    Places disk;  // the table on disk at the save, after the other copy's saves
    Places mine;  // this copy's table; both copies loaded Start
    Places merged;
};

TEST(Mergetable, EntersOnlyThisCopysNewEntriesIntoWhatIsOnDisk)
{
    const Tablecase cases[] = {
        {"nothing changed on disk: mine as it is", Start,
         {{"Odo", 50}, {"Mira", 50}, {"Ann", 40}, {"Tam", 30}, {"Wendel", 10}},
         {{"Odo", 50}, {"Mira", 50}, {"Ann", 40}, {"Tam", 30}, {"Wendel", 10}}},
        {"both copies added one", {{"Odo", 50}, {"Mira", 50}, {"Bob", 40}, {"Tam", 30}, {"Wendel", 10}},
         {{"Odo", 50}, {"Mira", 50}, {"Tam", 30}, {"Ann", 20}, {"Wendel", 10}},
         {{"Odo", 50}, {"Mira", 50}, {"Bob", 40}, {"Tam", 30}, {"Ann", 20}}},
        {"a tie: the entry saved last stands above", {{"Odo", 50}, {"Mira", 50}, {"Bob", 30}, {"Tam", 30}, {"Wendel", 10}},
         {{"Odo", 50}, {"Mira", 50}, {"Ann", 30}, {"Tam", 30}, {"Wendel", 10}},
         {{"Odo", 50}, {"Mira", 50}, {"Ann", 30}, {"Bob", 30}, {"Tam", 30}}},
        {"two equal ones of mine keep their order", {{"Bob", 60}, {"Odo", 50}, {"Mira", 50}, {"Tam", 30}, {"Wendel", 10}},
         {{"Odo", 50}, {"Mira", 50}, {"Ann2", 30}, {"Ann1", 30}, {"Tam", 30}},
         {{"Bob", 60}, {"Odo", 50}, {"Mira", 50}, {"Ann2", 30}, {"Ann1", 30}}},
        {"an entry like a loaded one counts once more", {{"Odo", 50}, {"Mira", 50}, {"Tam", 30}, {"Wendel", 10}, {"Bob", 5}},
         {{"Odo", 50}, {"Mira", 50}, {"Tam", 30}, {"Tam", 30}, {"Wendel", 10}},
         {{"Odo", 50}, {"Mira", 50}, {"Tam", 30}, {"Tam", 30}, {"Wendel", 10}}},
        {"mine pushed loaded ones out; the disk still has them", {{"Odo", 50}, {"Mira", 50}, {"Tam", 30}, {"Bob", 20}, {"Wendel", 10}},
         {{"Odo", 50}, {"Mira", 50}, {"Ann", 40}, {"Ann", 35}, {"Tam", 30}},
         {{"Odo", 50}, {"Mira", 50}, {"Ann", 40}, {"Ann", 35}, {"Tam", 30}}},
        {"no longer good enough", {{"Bob", 80}, {"Bob", 70}, {"Bob", 60}, {"Odo", 50}, {"Mira", 50}},
         {{"Odo", 50}, {"Mira", 50}, {"Tam", 30}, {"Wendel", 10}, {"Ann", 5}},
         {{"Bob", 80}, {"Bob", 70}, {"Bob", 60}, {"Odo", 50}, {"Mira", 50}}},
        {"the other copy's entries are not taken back out", {{"Bob", 5}, {"Bob", 4}, {"Bob", 3}, {"Bob", 2}, {"Bob", 1}},
         Start, {{"Bob", 5}, {"Bob", 4}, {"Bob", 3}, {"Bob", 2}, {"Bob", 1}}},
    };
    for (const Tablecase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placesOf(Mergetable(tableOf(c.disk), tableOf(Start), tableOf(c.mine))), c.merged);
    }
}

TEST(Mergeplaytime, AddsThisCopysShareToWhatIsOnDisk)
{
    const struct {
        double disk, known, mine, merged;
    } cases[] = {
        {0.1, 0.1, 0.3, 0.3},     // unchanged on disk: exactly mine, no rounding
        {3.0, 1.0, 1.5, 3.5},     // the other copy saved 2 days meanwhile
        {2.0, 1.0, 1.0, 2.0},     // this copy played nothing since
        {1.0, 1e308 * 10, 1e308 * 10, 1e308 * 10},  // a share that is no number: this copy's own total
    };
    for (const auto& c : cases) EXPECT_EQ(Mergeplaytime(c.disk, c.known, c.mine), c.merged) << c.disk;
}

TEST(Mergerecord, KeepsThisCopysPreferencesAndTheBytesOfAnUnchangedFile)
{
    Prefsdata known;
    Defaultprefs(known);
    std::memset(known.Arcadescores.place(2).Gap, 0xEE, 3);
    Prefsdata disk = known;
    disk.Training = 1;
    disk.Startlevel = 10;
    Prefsdata mine = known;
    mine.Sound = 1;
    mine.Style = 1;
    mine.Playtime = 0.5;
    Prefsdata merged = Mergerecord(disk, known, mine);
    EXPECT_EQ(std::memcmp(&merged, &mine, sizeof merged), 0);
}

class SharedfileTest : public ::testing::Test {
protected:
    Scratchdir dir;
    Faultyfileops ops;

    std::string path() const { return dir.path("gyrell.cfg"); }
    Prefsdata ondisk()
    {
        Prefsdata prefs;
        Configfile(path()).Loadprefs(prefs);
        return prefs;
    }
    void entername(Prefsdata& prefs, int k, const char* name, int points)
    {
        Highscoretable& table = prefs.Arcadescores;
        for (int j = Highscoreplaces - 1; j >= k; --j) table.place(j + 1) = table.place(j);
        table.place(k).setName(name);
        table.place(k).Points = points;
    }
};

// Each copy saves its whole record as loaded plus the run so far, several times, in either order.
TEST_F(SharedfileTest, TwoCopiesSavingInTurnKeepBothHighScoresAndBothPlayTimes)
{
    for (const bool aLast : {true, false}) {
        SCOPED_TRACE(aLast ? "A saves last" : "B saves last");
        Prefsdata start;
        Defaultprefs(start);
        start.Playtime = 1.0;
        dir.write("gyrell.cfg", std::string(reinterpret_cast<const char*>(&start), sizeof start));

        Configfile a(path(), ops), b(path(), ops);
        Prefsdata pa, pb;
        ASSERT_TRUE(a.Loadprefs(pa));
        ASSERT_TRUE(b.Loadprefs(pb));
        entername(pa, 1, "A", 80);
        pa.Playtime = 1.0 + 0.5;
        a.Saveprefs(pa);  // right after the high score
        entername(pb, 3, "B", 40);
        pb.Playtime = 1.0 + 0.25;
        b.Saveprefs(pb);
        pa.Playtime = 1.0 + 0.75;
        pb.Playtime = 1.0 + 0.5;
        pb.Sound = 1;
        if (aLast) {
            b.Saveprefs(pb);
            a.Saveprefs(pa);
        } else {
            a.Saveprefs(pa);
            b.Saveprefs(pb);
        }

        const Prefsdata result = ondisk();
        EXPECT_EQ(result.Playtime, 1.0 + 0.75 + 0.5);
        EXPECT_EQ(placesOf(result.Arcadescores),
                  (Places{{"A", 80}, {"Odo Pellwick", 50}, {"Mira Stoane", 50}, {"B", 40}, {"Tam Hirsk", 30}}));
        EXPECT_EQ(result.Sound, aLast ? 0 : 1);  // the preferences of the copy that saved last
    }
}

TEST_F(SharedfileTest, AFileMadeUnreadableBeforeTheSaveIsKeptAsideAndReplaced)
{
    Prefsdata start;
    Defaultprefs(start);
    dir.write("gyrell.cfg", std::string(reinterpret_cast<const char*>(&start), sizeof start));
    Configfile a(path(), ops);
    Prefsdata prefs;
    ASSERT_TRUE(a.Loadprefs(prefs));
    dir.write("gyrell.cfg.bak", "another backup");
    dir.write("gyrell.cfg", "cut short");
    entername(prefs, 1, "A", 90);
    a.Saveprefs(prefs);
    EXPECT_EQ(dir.read("gyrell.cfg.bak"), "another backup");
    EXPECT_EQ(dir.read("gyrell.cfg.bak.1"), "cut short");
    EXPECT_EQ(std::memcmp(&prefs, dir.read("gyrell.cfg").data(), sizeof prefs), 0);
}

// Without a copy of its own the other copy's file would be overwritten: both start with no file at all.
TEST_F(SharedfileTest, TwoCopiesStartedWithoutAFileBothKeepTheirEntries)
{
    Configfile a(path(), ops), b(path(), ops);
    Prefsdata pa, pb;
    ASSERT_FALSE(a.Loadprefs(pa));
    ASSERT_FALSE(b.Loadprefs(pb));
    entername(pa, 1, "A", 70);
    entername(pb, 1, "B", 60);
    a.Saveprefs(pa);
    b.Saveprefs(pb);
    EXPECT_EQ(placesOf(ondisk().Arcadescores),
              (Places{{"A", 70}, {"B", 60}, {"Odo Pellwick", 50}, {"Mira Stoane", 50}, {"Tam Hirsk", 30}}));
}

// The other copy creates the file between this copy's test for it and the new file taking the name.
TEST_F(SharedfileTest, ACopyThatCreatesTheFileFirstIsMergedWithNotOverwritten)
{
    struct Racingops : Faultyfileops {
        std::function<void()> beforeLink;
        int link(const std::string& from, const std::string& to) override
        {
            if (auto race = std::exchange(beforeLink, nullptr)) race();
            return Faultyfileops::link(from, to);
        }
    } racing;
    Configfile a(path(), racing);
    Prefsdata pa;
    ASSERT_FALSE(a.Loadprefs(pa));
    entername(pa, 1, "A", 70);
    racing.beforeLink = [&] {  // what the other copy's finished save leaves
        Prefsdata pb;
        Defaultprefs(pb);
        entername(pb, 1, "B", 60);
        dir.write("gyrell.cfg", std::string(reinterpret_cast<const char*>(&pb), sizeof pb));
    };
    a.Saveprefs(pa);
    EXPECT_EQ(placesOf(ondisk().Arcadescores),
              (Places{{"A", 70}, {"B", 60}, {"Odo Pellwick", 50}, {"Mira Stoane", 50}, {"Tam Hirsk", 30}}));
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
}

// Real processes saving at the same moments, many times: the lock lets no save read a file that another
// is about to replace, so no share of the play time is lost.
TEST_F(SharedfileTest, TwoProcessesSavingAtOnceLoseNoPlayTime)
{
    Prefsdata start;
    Defaultprefs(start);
    dir.write("gyrell.cfg", std::string(reinterpret_cast<const char*>(&start), sizeof start));
    constexpr int Saves = 150;
    std::vector<pid_t> children;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                Faultyfileops quick;
                quick.durable = false;
                Configfile file(path(), quick);
                Prefsdata prefs;
                file.Loadprefs(prefs);
                const double loaded = prefs.Playtime;  // the other may have saved already
                for (int n = 1; n <= Saves; ++n) {
                    prefs.Playtime = loaded + n * 0.25;
                    file.Saveprefs(prefs);
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ondisk().Playtime, 2 * Saves * 0.25);
}

// A writable gyrell.cfg in a folder where no file can be made: the results are written into the file itself.
TEST_F(SharedfileTest, InAFolderWhereNoFileCanBeMadeTheFileIsWrittenInPlace)
{
    Prefsdata start;
    Defaultprefs(start);
    const std::string bytes(reinterpret_cast<const char*>(&start), sizeof start);
    dir.write("gyrell.cfg", bytes + "and more");
    ops.readonlyFolder = true;
    Configfile file(path(), ops);
    Prefsdata prefs;
    ASSERT_TRUE(file.Loadprefs(prefs));
    entername(prefs, 1, "A", 90);
    prefs.Playtime = 0.5;
    ops.journal.clear();
    file.Saveprefs(prefs);
    EXPECT_EQ(dir.read("gyrell.cfg"), std::string(reinterpret_cast<const char*>(&prefs), sizeof prefs));
    EXPECT_EQ(ops.journal, (std::vector<std::string>{"pwrite gyrell.cfg", "fsync gyrell.cfg"}));
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});

    // A write that stops short is reported.
    ops.failing = Faultyfileops::Op::Write, ops.error = 0;
    try {
        file.Saveprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
}

// There the unreadable file can be neither kept aside nor replaced: it stays, and the save says so.
TEST_F(SharedfileTest, InAFolderWhereNoFileCanBeMadeAnUnreadableFileIsNeverOverwritten)
{
    dir.write("gyrell.cfg", "cut short");
    ops.readonlyFolder = true;
    Configfile file(path(), ops);
    Prefsdata prefs;
    try {
        file.Loadprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(file.failureText(e), "Read beyond end of file");  // nothing was kept, so nothing is named
    }
    Defaultprefs(prefs);
    try {
        file.Saveprefs(prefs);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_EQ(dir.read("gyrell.cfg"), "cut short");

    std::filesystem::remove(path());  // and with no file, nothing can be saved there at all
    EXPECT_THROW(file.Saveprefs(prefs), InOutError);
}

}  // namespace
}  // namespace gyrell
