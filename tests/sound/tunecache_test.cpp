// SPDX-License-Identifier: GPL-3.0-or-later
// The tune kept on disk: a later run sounds and loops exactly as the first without loading the synthesiser,
// and a damaged, stale or foreign file is refused and rebuilt.
#include "soundboard.h"
#include "testsounds.h"
#include "tunecache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace gyrell {
namespace {

namespace fs = std::filesystem;

// Drives the tune without the audio thread, mixing buffers by hand so that two runs can be
// compared sample for sample. One board synthesises the tune and leaves its file in a folder, and
// a second board given the same files and folder must play the same from that file alone. Other
// tests build a small Tunememory with known contents, save it and expect load to refuse it after a
// single change. The rest check when the synthesiser is loaded, what the file's name depends on
// and which folder the environment selects.
constexpr int Frames = Audiodevice::Bufferframes;

// A folder of the test's own, gone afterwards.
struct Scratchfolder {
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for folders within one program.
    Scratchfolder()
    {
        static int count = 0;
        path = fs::temp_directory_path() /
               ("gyrell-tunecache-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        // A folder left by an earlier process with the same id would otherwise hand its files to
        // this test.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Scratchfolder() { fs::remove_all(path); }
    fs::path path;
};

// A file that can't be opened reads as an empty string.
std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the next line
// already sees the whole file.
void writeAll(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What a run gave: interleaved stereo, 2 * Frames samples a buffer, and the tune's position after
// each buffer.
struct Heard {
    std::vector<std::int16_t> sound;
    std::vector<std::int64_t> positions;
};

// The game's side without SDL's thread: the music switched on, then Loopmusic and one mixed buffer at a time.
Heard play(Soundboard& board, int buffers)
{
    // Paused before the music is switched on, so that only the mix calls below move the tune and
    // both runs advance in equal steps.
    board.device().pause(true);
    board.checkprefs(testing::switches(0, 1));
    Heard run;
    run.sound.resize(std::size_t(buffers) * 2 * Frames);
    for (int i = 0; i < buffers; ++i) {
        board.Loopmusic();
        // Buffer i starts at sample i * 2 * Frames, while mix takes its length in bytes. The
        // vector was sized beforehand, so the pointer stays good.
        board.device().mix(reinterpret_cast<std::uint8_t*>(run.sound.data() + std::size_t(i) * 2 * Frames),
                           2 * Frames * sizeof(std::int16_t));
        run.positions.push_back(board.MediaPlayer1.Position());
    }
    return run;
}

TEST(Tunecache, aLaterRunPlaysFromTheCacheFromItsStartExactlyAsTheSynthesiserDid)
{
    Scratchfolder cache;
    testing::Memoryfiles files;
    // The last note is held to the end, so its release sounds under the start of the next pass and
    // the kept tail is compared too.
    files.files["Gyrell1.mid"] = testing::heldToTheEnd(6);
    // Three seconds a pass: three passes and a half, rewinds and rung-in tails included.
    const int buffers = 21 * Audiodevice::Rate / 2 / Frames;
    Heard first;
    fs::path kept;
    {
        // This board lives in a block of its own: it is gone before the second is made, which then
        // has only the file to start from.
        Soundboard board(files, cache.path);
        kept = board.MediaPlayer1.cacheFile();
        EXPECT_EQ(kept.parent_path(), cache.path);
        // Rubbish where the file goes and the file of an older key: the first is rebuilt, the second removed.
        writeAll(kept, "not a tune");
        writeAll(cache.path / "tune-0000000000000000.cache", std::string(100, 'x'));
        // A temporary of a write that was killed, by a process long gone.
        writeAll(cache.path / ".tune-0000000000000000-999999999.tmp", "half");
        first = play(board, buffers);
        EXPECT_TRUE(board.MediaPlayer1.synthesiserLoaded());
        // Asked while the board still exists, since the checks below and the second run need the
        // finished file.
        EXPECT_TRUE(board.MediaPlayer1.waitForCache());
    }
    EXPECT_FALSE(fs::exists(cache.path / "tune-0000000000000000.cache"));
    EXPECT_FALSE(fs::exists(cache.path / ".tune-0000000000000000-999999999.tmp"));
    // Three seconds at four bytes a stereo frame are the bare pass; the header and the ticks come
    // on top, hence strictly greater.
    ASSERT_GT(fs::file_size(kept), 3u * Audiodevice::Rate * 4);

    Soundboard again(files, cache.path);
    const Heard second = play(again, buffers);
    Midiplayer& tune = again.MediaPlayer1;
    EXPECT_FALSE(tune.synthesiserLoaded());
    EXPECT_EQ(tune.synthesisedFrames(), 0);
    EXPECT_TRUE(tune.fromMemory());
    EXPECT_EQ(second.positions, first.positions);
    // Compared with == inside EXPECT_TRUE so that a mismatch doesn't print ten seconds of samples.
    EXPECT_TRUE(second.sound == first.sound) << "the sound from the cache differs";
    // Three and a half passes reach the end three times, which proves that the comparison covered
    // the rewinds.
    EXPECT_GE(std::count(first.positions.begin(), first.positions.end(), tune.Length()), 3);

    // Stop's fade and a Play after it from the cache: quiet within the fade, then the tune goes on.
    tune.Stop();
    std::vector<std::int16_t> out(2 * Frames);
    again.device().mix(reinterpret_cast<std::uint8_t*>(out.data()), int(out.size() * sizeof out[0]));
    // The second buffer overwrites the first, so the fade may take up one buffer and only what
    // follows must be zero.
    again.device().mix(reinterpret_cast<std::uint8_t*>(out.data()), int(out.size() * sizeof out[0]));
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
    tune.Play();
    bool heard = false;
    // Stops at the first sample that isn't zero. Up to 100 buffers are allowed because the tune
    // may go on at a quiet spot.
    for (int i = 0; i < 100 && !heard; ++i) {
        again.device().mix(reinterpret_cast<std::uint8_t*>(out.data()), int(out.size() * sizeof out[0]));
        heard = std::any_of(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
    }
    EXPECT_TRUE(heard);
    EXPECT_FALSE(tune.synthesiserLoaded());
}

TEST(Tunecache, musicSwitchedOffNeverLoadsTheSynthesiser)
{
    testing::Memoryfiles files;
    Soundboard board(files);
    board.device().pause(true);
    board.checkprefs(testing::switches(1, 0));
    board.Loopmusic();
    board.request(Sound::Fire);
    EXPECT_FALSE(board.MediaPlayer1.synthesiserLoaded());
    EXPECT_EQ(board.MediaPlayer1.Position(), 0);
    // The length is known without the synthesiser.
    EXPECT_GT(board.MediaPlayer1.Length(), 0);
    // Switching the music on is enough to load it; neither Loopmusic nor a mixed buffer is needed.
    board.checkprefs(testing::switches(1, 1));
    EXPECT_TRUE(board.MediaPlayer1.synthesiserLoaded());
}

// Found at the first Play now rather than at the start: the tune then stays silent and at its start.
TEST(Tunecache, aSoundfontThatCannotBeLoadedLeavesTheTuneSilent)
{
    Scratchfolder folder;
    const fs::path font = folder.path / "broken.sf2";
    writeAll(font, "RIFF, but not a soundfont");
    Audiodevice device;
    device.pause(true);
    Midiplayer tune(device, "t.mid", testing::shortTune(2), 1.0f, font.string(), folder.path);
    tune.Play();
    std::vector<std::int16_t> out(2 * Frames, 1);
    EXPECT_FALSE(device.mix(reinterpret_cast<std::uint8_t*>(out.data()), int(out.size() * sizeof out[0])));
    EXPECT_FALSE(tune.synthesiserLoaded());
    EXPECT_EQ(tune.Position(), 0);
    // After the failed load the other controls and a second Play must leave the position at 0 as
    // well.
    tune.Rewind();
    tune.Stop();
    tune.Play();
    EXPECT_EQ(tune.Position(), 0);
}

// What a different tune, soundfont or soundfont date must never share.
TEST(Tunecache, theKeyFollowsTheTuneAndTheSoundfontsIdentity)
{
    Scratchfolder folder;
    const fs::path font = folder.path / "font.sf2";
    // A copy, so that its date and size can be changed without touching the installed soundfont.
    fs::copy_file(Generalmidisoundfont, font);
    Audiodevice device;
    // Each call makes a new player and never plays it, so the name comes from the constructor's
    // arguments and the font file's state.
    auto keyed = [&](const testing::Bytes& tune, const fs::path& soundfont) {
        return Midiplayer(device, "t.mid", tune, 1.0f, soundfont.string(), folder.path).cacheFile();
    };
    const fs::path base = keyed(testing::shortTune(2), font);
    // Without this check a name that changed on every call would pass all the comparisons below.
    EXPECT_EQ(keyed(testing::shortTune(2), font), base);
    EXPECT_NE(keyed(testing::shortTune(3), font), base);
    // The copy has the same bytes as the installed font but still counts as another one.
    EXPECT_NE(keyed(testing::shortTune(2), Generalmidisoundfont), base);
    fs::last_write_time(font, fs::last_write_time(font) - std::chrono::hours(1));
    EXPECT_NE(keyed(testing::shortTune(2), font), base);
    // One byte more changes the size, so this differs from base whatever the date has become.
    std::ofstream(font, std::ios::app) << 'x';
    EXPECT_NE(keyed(testing::shortTune(2), font), base);
}

// Offsets in the file: the header's fields, then the ticks, the samples and the checksum.
constexpr std::size_t Keyat = 8, Framesat = 16, Passat = 20, Tailat = 24, Cleanat = 28, Ticksat = 32;

// Overwrites sizeof(T) bytes in the machine's own byte order. Callers name T because it sets the
// field's width, and at + sizeof(T) must lie within the string. The copy through memcpy needs no
// alignment.
template <typename T> void poke(std::string& bytes, std::size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST(Tunecache, aDamagedStaleOrForeignFileIsRefusedAndLeavesNothingKept)
{
    Scratchfolder folder;
    constexpr std::int64_t Length = 300;
    Tunememory memory(Audiodevice::Rate);
    // The chunks hold 1, 101 and 201 and end at ticks 100, 200 and 300, so a swapped chunk would
    // show and the last tick equals Length.
    for (int i = 0; i < 3; ++i) {
        memory.addToPass()->fill(std::int16_t(100 * i + 1));
        memory.setTickAfterLast(100 * (i + 1));
    }
    memory.endPass(true);
    for (int i = 0; i < 2; ++i)
        memory.addToTail()->fill(std::int16_t(-7 * i));
    memory.endTail();
    const Tunecache cache(folder.path, 0x1234);
    ASSERT_TRUE(cache.save(memory));
    const std::string good = readAll(cache.file());
    // 32 bytes of header and three ticks of 8 bytes put the first sample at byte 56.
    const std::size_t samplesAt = Ticksat + 3 * 8;

    Tunememory loaded(Audiodevice::Rate);
    ASSERT_TRUE(cache.load(loaded, Length));
    // Three chunks of the pass, then two of the tail. An assertion, because the loops below index
    // up to 4.
    ASSERT_EQ(loaded.chunks(), 5);
    EXPECT_EQ(loaded.passChunks(), 3);
    EXPECT_TRUE(loaded.clean() && loaded.tailComplete());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(loaded.chunk(i), memory.chunk(i)) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loaded.tickAfter(i), memory.tickAfter(i));

    // Each entry changes one thing in the good file. The second tick is at 32 + 8 = 40: 50 there
    // falls below the first tick's 100, and 300 there reaches the end one chunk too soon. The
    // third, at 48, must be exactly 300, so 299 is refused.
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"the header only", [](std::string& b) { b.resize(Ticksat); }},
        {"truncated by a byte", [](std::string& b) { b.pop_back(); }},
        {"truncated in the samples", [&](std::string& b) { b.resize(samplesAt + 1000); }},
        {"a byte too many", [](std::string& b) { b.push_back(0); }},
        {"wrong magic", [](std::string& b) { b[0] = 'X'; }},
        {"wrong key", [](std::string& b) { poke<std::uint64_t>(b, Keyat, 0x4321); }},
        {"wrong chunk size", [](std::string& b) { poke<std::uint32_t>(b, Framesat, 1024); }},
        {"one pass chunk more", [](std::string& b) { poke<std::uint32_t>(b, Passat, 4); }},
        {"one tail chunk fewer", [](std::string& b) { poke<std::uint32_t>(b, Tailat, 1); }},
        {"no pass", [](std::string& b) { poke<std::uint32_t>(b, Passat, 0); }},
        {"a huge pass", [](std::string& b) { poke<std::uint32_t>(b, Passat, 0xffffffffu); }},
        {"a huge tail", [](std::string& b) { poke<std::uint32_t>(b, Tailat, 0xffffffffu); }},
        {"a pass longer than the player keeps", [](std::string& b) { poke<std::uint32_t>(b, Passat, 100000); }},
        {"a clean flag of 7", [](std::string& b) { poke<std::uint32_t>(b, Cleanat, 7); }},
        {"a tick going back", [](std::string& b) { poke<std::int64_t>(b, Ticksat + 8, 50); }},
        {"a negative tick", [](std::string& b) { poke<std::int64_t>(b, Ticksat, -1); }},
        {"a pass ending early", [](std::string& b) { poke<std::int64_t>(b, Ticksat + 8, Length); }},
        {"a pass short of the end", [](std::string& b) { poke<std::int64_t>(b, Ticksat + 16, Length - 1); }},
        {"a sample changed", [&](std::string& b) { b[samplesAt + 5000] ^= 1; }},
        {"the checksum changed", [](std::string& b) { b.back() ^= 1; }},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        writeAll(cache.file(), bytes);
        Tunememory into(Audiodevice::Rate);
        EXPECT_FALSE(cache.load(into, Length)) << c.what;
        // A refused file must leave nothing behind, not even the chunks before the damage.
        EXPECT_EQ(into.chunks(), 0) << c.what;
    }

    // A good file under another key's name, a folder or a FIFO in the file's place, no folder at all.
    writeAll(cache.file(), good);
    Tunememory into(Audiodevice::Rate);
    EXPECT_FALSE(Tunecache(folder.path, 0x4321).load(into, Length));
    // The file now has the name that belongs to 0x4321 but still holds 0x1234 in its header. The
    // move also frees the old name for the folder made next.
    fs::rename(cache.file(), Tunecache(folder.path, 0x4321).file());
    EXPECT_FALSE(Tunecache(folder.path, 0x4321).load(into, Length)) << "a renamed file";
    fs::create_directory(cache.file());
    EXPECT_FALSE(cache.load(into, Length)) << "a folder";
    fs::remove(cache.file());
    // Nobody writes to this FIFO, so a load that opened it in blocking mode would hang here.
    ASSERT_EQ(::mkfifo(cache.file().c_str(), 0600), 0);
    EXPECT_FALSE(cache.load(into, Length)) << "a FIFO";
    fs::remove(cache.file());
    EXPECT_FALSE(Tunecache(folder.path / "none", 0x1234).load(into, Length)) << "no folder";
    EXPECT_FALSE(Tunecache().load(into, Length)) << "no cache";
    EXPECT_FALSE(Tunecache().save(memory));
}

TEST(Tunecache, theFolderIsXdgCacheHomeOrTheHomesDotCache)
{
    // Copied into strings, since the pointers from getenv may not outlive the setenv calls below.
    const std::string cache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const struct {
        const char* xdg;
        const char* home;
        fs::path folder;
    } cases[] = {
        {"/c", "/h", "/c/gyrell"},
        {"relative", "/h", "/h/.cache/gyrell"},
        {nullptr, "/h", "/h/.cache/gyrell"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Both variables are set or removed in every round, because the environment carries over
        // from one case to the next.
        c.xdg ? setenv("XDG_CACHE_HOME", c.xdg, 1) : unsetenv("XDG_CACHE_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        // Not an assertion: a failure must still reach the lines that restore the environment.
        EXPECT_EQ(tuneCacheFolder(), c.folder) << (c.xdg ? c.xdg : "unset");
    }
    cache.empty() ? unsetenv("XDG_CACHE_HOME") : setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    home.empty() ? unsetenv("HOME") : setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace gyrell
