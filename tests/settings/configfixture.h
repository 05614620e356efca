// SPDX-License-Identifier: GPL-3.0-or-later
// The settings tests' common ground: a scratch folder with gyrell.cfg behind the faulty file operations,
// and the records they write into it.
#pragma once

#include "configfile.h"
#include "faultyfileops.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

#include <string>

namespace gyrell::testing {

inline std::string bytesOf(const Prefsdata& prefs) { return {reinterpret_cast<const char*>(&prefs), sizeof prefs}; }

inline std::string defaultBytes()
{
    Prefsdata prefs;
    Defaultprefs(prefs);
    return bytesOf(prefs);
}

// Defaults with something in every byte that carries no meaning, and a length byte no game would write.
inline std::string garbageInEveryGap()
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

// The start the main window makes: the file's record, or the defaults once the error box is shown.
inline void loadOrDefaults(Configfile& file, Prefsdata& prefs)
{
    try {
        file.Loadprefs(prefs);
    } catch (const InOutError&) {
        Defaultprefs(prefs);
    }
}

class ConfigfileTest : public ::testing::Test {
protected:
    Scratchdir dir;
    Faultyfileops ops;
    Configfile file{dir.path("gyrell.cfg"), ops};
    Prefsdata prefs{};

    std::string stored() const { return dir.read("gyrell.cfg"); }
};

}  // namespace gyrell::testing
