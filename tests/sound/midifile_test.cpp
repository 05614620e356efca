// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI check that FluidSynth does not make: complete files are measured, broken ones refused.
#include "midifile.h"
#include "midiwriter.h"
#include "testsounds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gyrell {
namespace {

using testing::Bytes;

TEST(Midifile, measuresTheLengthUpToTheLatestEndOfTrack)
{
    soundgen::Miditrack a, b;
    a.note(0, 0, 100, 60, 100);
    a.end(960);
    b.note(1, 0, 100, 60, 100);
    b.end(1500);
    const auto info = parseMidi(soundgen::midiBytes({a, b}, 96));
    EXPECT_EQ(info.format, 1);
    EXPECT_EQ(info.tracks, 2);
    EXPECT_EQ(info.division, 96);
    EXPECT_EQ(info.length, 1500);
}

TEST(Midifile, readsRunningStatusSysexAndUnknownChunks)
{
    // Header, an unknown chunk, then one track: note on, running-status note off 10 ticks later,
    // a sysex, and End of Track 5 ticks after that.
    const Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                     'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 1, 2,
                     'M', 'T', 'r', 'k', 0, 0, 0, 18,
                     0, 0x90, 60, 100, 10, 60, 0, 0, 0xf0, 2, 0x7e, 0xf7, 5, 0xff, 0x2f, 0, 0, 0};
    // The two bytes after End of Track lie inside the chunk and are ignored.
    EXPECT_EQ(parseMidi(file).length, 15);
}

struct Badfile {
    const char* name;
    Bytes bytes;
    const char* reason;
};

class Refusedmidi : public ::testing::TestWithParam<Badfile> {};

TEST_P(Refusedmidi, isRefusedWithItsReason)
{
    try {
        parseMidi(GetParam().bytes);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), GetParam().reason);
    }
}

Bytes truncated(std::size_t drop)
{
    auto b = testing::shortTune(4);
    b.resize(b.size() - drop);
    return b;
}

const Bytes Header{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};

Bytes withTrack(Bytes header, const Bytes& data)
{
    header.insert(header.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(data.size())});
    header.insert(header.end(), data.begin(), data.end());
    return header;
}

INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, Refusedmidi,
    ::testing::Values(
        Badfile{"Empty", {}, "not a Standard MIDI File"},
        Badfile{"AWaveFile", testing::toneWave(0.1), "not a Standard MIDI File"},
        Badfile{"HeaderOnly", Header, "the file is truncated"},
        Badfile{"CutInTheTrack", truncated(5), "the file is truncated"},
        Badfile{"NoTracks", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 0, 0, 96}, "the MIDI file has no tracks"},
        Badfile{"SmpteTiming", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0xe7, 40},
                "the MIDI file is not timed in ticks per quarter note"},
        Badfile{"NoEndOfTrack", withTrack(Header, {0, 0x90, 60, 100}), "track 1 has no End of Track"},
        Badfile{"DataWithoutStatus", withTrack(Header, {0, 60, 100, 0, 0xff, 0x2f, 0}), "track 1 has data without a status"},
        Badfile{"EventCutByTheChunk", withTrack(Header, {0, 0x90, 60}), "track 1 is truncated"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gyrell
