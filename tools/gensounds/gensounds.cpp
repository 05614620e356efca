// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's five sound files into the directory given as the only argument.
#include "effects.h"
#include "midiwriter.h"
#include "tune.h"
#include "wavewriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>

// Builds the tune and the four effects in memory and writes each to its own file, stopping at the
// first failure. The exit code is 2 for wrong usage, 1 for an exception and 0 once all five files
// are written.
int main(int argc, char** argv)
{
    namespace sg = gyrell::soundgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: gensounds <output directory>\n");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        // An existing directory is no error, so the tool can be run again over its own output.
        std::filesystem::create_directories(dir);
        sg::writeMidi(dir / "Gyrell1.mid", sg::composeTune(), sg::Tuneticksperquarter);
        sg::writeWave(dir / "gyrell1.wav", sg::launchEffect());
        sg::writeWave(dir / "gyrell2.wav", sg::eliminationEffect());
        sg::writeWave(dir / "gyrell3.wav", sg::nextlevelEffect());
        sg::writeWave(dir / "gyrell4.wav", sg::blockedEffect());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gensounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
