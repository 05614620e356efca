// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that find gyrell.cfg's lock held by another holder: nothing of the run is dropped, and what waits in
// a side file is merged in once, whatever kill cuts the merge short.
#include "configfile.h"
#include "pendingfile.h"

#include "faultyfileops.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace gyrell {
namespace {

using testing::Faultyfileops;
using testing::Scratchdir;

std::string bytesOf(const Prefsdata& prefs) { return {reinterpret_cast<const char*>(&prefs), sizeof prefs}; }

void entername(Prefsdata& prefs, const char* name, int points)
{
    Highscoretable& table = prefs.Arcadescores;
    for (int j = Highscoreplaces - 1; j >= 1; --j) table.place(j + 1) = table.place(j);
    table.place(1).setName(name);
    table.place(1).Points = points;
}

// How often an entry of that name stands in the arcade table.
int timesIn(const Prefsdata& prefs, const char* name)
{
    int times = 0;
    for (const Highscoreentry& entry : prefs.Arcadescores.Entries) times += entry.name() == name ? 1 : 0;
    return times;
}

class PendingfileTest : public ::testing::Test {
protected:
    Scratchdir dir;
    Faultyfileops ops;
    Faultyfileops others;  // another copy's, which finds the lock free
    Prefsdata start{};

    void SetUp() override
    {
        Defaultprefs(start);
        start.Playtime = 1.0;
        dir.write("gyrell.cfg", bytesOf(start));
    }
    std::string path() const { return dir.path("gyrell.cfg"); }
    Prefsdata ondisk()
    {
        Prefsdata prefs;
        Configfile(path()).Loadprefs(prefs);
        return prefs;
    }
    // This copy's record after a high score and half a day, the lock then taken by another holder.
    Prefsdata scoredUnderAHeldLock(Configfile& a)
    {
        Prefsdata pa;
        EXPECT_TRUE(a.Loadprefs(pa));
        entername(pa, "A", 80);
        pa.Playtime = 1.5;
        ops.lockHeld = true;
        return pa;
    }
    // Another copy that loaded the start, entered a score and played a quarter of a day.
    void otherCopySaves()
    {
        Configfile b(path(), others);
        Prefsdata pb;
        b.Loadprefs(pb);
        entername(pb, "B", 40);
        pb.Playtime += 0.25;
        b.Saveprefs(pb);
    }
};

// A save while the game goes on gives up at once and keeps its baseline, so the next one adds all this copy
// has, once, beside what another copy saved meanwhile.
TEST_F(PendingfileTest, AProgressSaveWithTheLockHeldWaitsForTheNextSaveWithoutLosingOrDoubling)
{
    Configfile a(path(), ops);
    Prefsdata pa = scoredUnderAHeldLock(a);
    EXPECT_FALSE(a.Saveprefs(pa, Lockwait::Brief));
    EXPECT_LE(ops.flocks, 20);  // a handful of tries, not the quit's long wait
    EXPECT_EQ(dir.read("gyrell.cfg"), bytesOf(start));
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});

    otherCopySaves();
    ops.lockHeld = false;
    pa.Playtime = 1.75;
    EXPECT_TRUE(a.Saveprefs(pa, Lockwait::Brief));
    const Prefsdata saved = ondisk();
    EXPECT_EQ(saved.Playtime, 1.0 + 0.75 + 0.25);
    EXPECT_EQ(timesIn(saved, "A"), 1);
    EXPECT_EQ(timesIn(saved, "B"), 1);
}

// The quit waits, then keeps the run in a side file, says where, and the next start adds it to the file
// as another copy left it; a later save of the same copy adds only what is new since.
TEST_F(PendingfileTest, AQuitWithTheLockHeldKeepsTheRunBesideTheFileAndTheNextStartAddsIt)
{
    Configfile a(path(), ops);
    Prefsdata pa = scoredUnderAHeldLock(a);
    try {
        a.Saveprefs(pa);
        FAIL() << "the save went through a held lock";
    } catch (const Lockheld& error) {
        const std::string side = path() + ".pending." + std::to_string(::getpid());
        EXPECT_EQ(a.pending(), side);
        EXPECT_EQ(a.saveFailureText(error),
                  "File locked\n\nThe file is in use by another program; this game's results are kept in \"" +
                      std::filesystem::absolute(side).lexically_normal().string() +
                      "\" and will be added at the next start.");
        EXPECT_EQ(dir.read(std::filesystem::path(side).filename()).size(), Pendingfilesize);
    }
    EXPECT_EQ(dir.read("gyrell.cfg"), bytesOf(start));
    ops.lockHeld = false;

    otherCopySaves();
    Configfile c(path(), others);
    Prefsdata pc;
    ASSERT_TRUE(c.Loadprefs(pc));
    EXPECT_EQ(pc.Playtime, 1.0 + 0.5 + 0.25);
    EXPECT_EQ(timesIn(pc, "A"), 1);
    EXPECT_EQ(timesIn(pc, "B"), 1);
    EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});

    pa.Playtime = 1.625;
    EXPECT_TRUE(a.Saveprefs(pa));
    EXPECT_EQ(ondisk().Playtime, 1.75 + 0.125);
    EXPECT_EQ(timesIn(ondisk(), "A"), 1);
}

// The merge first rewrites the side file with the file before and after, then replaces the file, then
// removes the side file: a kill before any step of that leaves what the next start finishes, never repeats.
// At a save, this copy's own share follows the side files' and is lost only to a kill before it is written.
TEST_F(PendingfileTest, AMergeKilledAtAnyStepAddsEachWaitingRunExactlyOnce)
{
    Prefsdata a = start, b = start;
    entername(a, "A", 80);
    a.Playtime = 1.5;
    entername(b, "B", 40);
    b.Playtime = 1.25;
    for (const bool atSave : {false, true}) {
        bool finished = false;
        for (int kill = 0; !finished; ++kill) {
            SCOPED_TRACE(std::string(atSave ? "at a save" : "at the start") + ", killed before call " +
                         std::to_string(kill));
            ASSERT_LT(kill, 500);
            for (const std::string& name : dir.names()) std::filesystem::remove(dir.path(name));
            dir.write("gyrell.cfg", bytesOf(start));
            Faultyfileops killing;
            Configfile killed(path(), killing);
            Prefsdata prefs;
            if (atSave) ASSERT_TRUE(killed.Loadprefs(prefs));
            keepPending(others, path(), start, a);
            keepPending(others, path(), start, b);

            killing.calls = 0;
            killing.killAt = kill;
            try {
                if (atSave) {
                    prefs.Playtime += 0.125;
                    killed.Saveprefs(prefs);
                } else {
                    killed.Loadprefs(prefs);
                }
                finished = true;
            } catch (const Faultyfileops::Killed&) {
            }
            Configfile next(path(), others);
            ASSERT_TRUE(next.Loadprefs(prefs));
            const double waiting = 1.0 + 0.5 + 0.25;
            if (atSave && !finished)
                EXPECT_TRUE(prefs.Playtime == waiting || prefs.Playtime == waiting + 0.125) << prefs.Playtime;
            else
                EXPECT_EQ(prefs.Playtime, waiting + (atSave ? 0.125 : 0.0));
            EXPECT_EQ(timesIn(prefs, "A"), 1);
            EXPECT_EQ(timesIn(prefs, "B"), 1);
            EXPECT_EQ(dir.names(), std::set<std::string>{"gyrell.cfg"});
        }
    }
}

struct Garbledcase {
    const char* what;
    std::string bytes;
};

// A side file that is not one, or that records a merge into a file changed since by something that never
// merged it, is kept aside under its bytes and merged into nothing.
TEST_F(PendingfileTest, AGarbledSideFileIsKeptAsideAndIgnored)
{
    Prefsdata other = start;
    other.Playtime = 7.0;
    const std::string merging = encodePending({Pendingfile::State::Merging, other, other});
    const std::string waiting = encodePending({Pendingfile::State::Waiting, start, other});
    const Garbledcase cases[] = {
        {"cut short", waiting.substr(0, 1300)},
        {"one byte longer", waiting + "x"},
        {"of another tag", "GYRPEND2" + waiting.substr(8)},
        {"merging into a file changed since", merging},
        {"empty", ""},
    };
    for (const Garbledcase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : dir.names()) std::filesystem::remove(dir.path(name));
        dir.write("gyrell.cfg", bytesOf(start));
        dir.write("gyrell.cfg.pending.12", c.bytes);
        for (int run = 0; run < 2; ++run) {
            Configfile file(path(), ops);
            Prefsdata prefs;
            ASSERT_TRUE(file.Loadprefs(prefs));
        }
        EXPECT_EQ(dir.read("gyrell.cfg"), bytesOf(start));
        EXPECT_EQ(dir.names(), (std::set<std::string>{"gyrell.cfg", "gyrell.cfg.pending.12.garbled"}));
        EXPECT_EQ(dir.read("gyrell.cfg.pending.12.garbled"), c.bytes);
    }
}

}  // namespace
}  // namespace gyrell
