// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as gyrell.cfg: loaded as the record or refused with the input/output error, the names read
// and converted within their slots, and a loaded record saved and read back unchanged.
#include "codepage.h"
#include "configfile.h"
#include "playtime.h"
#include "prefsdata.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace gyrell;

// One folder per fuzzing process, in memory where the machine has it, removed at exit.
const std::filesystem::path& workFolder()
{
    static const std::filesystem::path folder = [] {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/gyrell-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] { std::filesystem::remove_all(workFolder()); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

void readEveryName(const Highscoretable& table)
{
    for (const Highscoreentry& e : table.Entries) {
        const std::string_view name = e.name();
        check(name.size() <= Namecapacity);
        check(name.empty() || (name.data() >= e.Name && name.data() + name.size() <= e.Name + Namecapacity));
        check(utf8ToCp1252(cp1252ToUtf8(name)) == name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = workFolder() / "gyrell.cfg";
    std::filesystem::remove_all(workFolder());
    std::filesystem::create_directories(workFolder());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Configfile file(path.string());
    Prefsdata prefs{};
    bool loaded = false;
    try {
        check(file.Loadprefs(prefs));
        loaded = true;
    } catch (const InOutError&) {
    }
    // Only a short file fails, and what it held lies at the start of the record with zeros after it.
    const std::size_t kept = size < Prefsdatasize ? size : Prefsdatasize;
    check(loaded == (size >= Prefsdatasize));
    check(std::memcmp(&prefs, data, kept) == 0);
    for (std::size_t i = kept; i < Prefsdatasize; ++i)
        check(reinterpret_cast<const std::uint8_t*>(&prefs)[i] == 0);

    readEveryName(prefs.Arcadescores);
    readEveryName(prefs.Strategicscores);
    (void)prefs.currentTable();
    (void)Accumulateplaytime(0.0, 1.0 / 24, prefs.Playtime);

    if (loaded) {
        file.Saveprefs(prefs);
        Prefsdata again{};
        check(Configfile(path.string()).Loadprefs(again));
        check(std::memcmp(&again, &prefs, Prefsdatasize) == 0);
        check(std::filesystem::file_size(path) == Prefsdatasize);
    }
    return 0;
}
