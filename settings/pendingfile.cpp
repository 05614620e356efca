// SPDX-License-Identifier: GPL-3.0-or-later
// The side files' names, their bytes, and the merge of a waiting one into the settings file.
#include "pendingfile.h"
#include "say.h"

#include "atomicsave.h"
#include "recordmerge.h"
#include "smallfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace gyrell {

namespace {

// Carries one copy's unmerged additions through a file of fixed layout. keepPending encodes the
// baseline and the copy's record and creates the file under a name built from the process id;
// pendingFiles finds such names again, and readPending decodes one or moves it out of the search.
// Foldpending only computes the merged record, so writing it and removing the side file are left
// to the caller.
constexpr const char* Pendingmark = ".pending.";
constexpr const char Waitingtag[8] = {'G', 'Y', 'R', 'P', 'E', 'N', 'D', '1'};
constexpr const char Mergingtag[8] = {'G', 'Y', 'R', 'M', 'E', 'R', 'G', '1'};
constexpr int Namelimit = 1000;

// What follows the mark: the process id and, for a later name, its number; temporaries and kept-aside
// files carry letters.
bool pendingSuffix(const std::string& rest)
{
    // "4711" and "4711.2" pass; "4711.garbled" fails on its letters, which is what keeps a file
    // set aside from being listed again.
    return !rest.empty() && rest.front() != '.' && rest.find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace

void keepPendingAside(Fileops& ops, const std::string& path)
{
    for (int n = 0; n < Namelimit; ++n) {
        const std::string aside = path + ".garbled" + (n == 0 ? std::string() : "." + std::to_string(n));
        struct stat info{};
        // rename would replace a file already there, so each name is probed first; lstat counts
        // even a dangling link as taken.
        if (ops.lstat(aside, info) == 0) continue;
        // With any other lstat error it is unknown whether the name is free, so the side file
        // stays where it is.
        if (errno == ENOENT) ops.rename(path, aside);
        return;
    }
}

std::string encodePending(const Pendingfile& pending)
{
    // The tags have no terminating zero, so their length must be given.
    std::string bytes(pending.state == Pendingfile::State::Waiting ? Waitingtag : Mergingtag, 8);
    bytes.append(reinterpret_cast<const char*>(&pending.first), Prefsdatasize);
    bytes.append(reinterpret_cast<const char*>(&pending.second), Prefsdatasize);
    return bytes;
}

std::optional<Pendingfile> decodePending(const std::string& bytes)
{
    // Exactly 8 + 2 * 1300 = 2608 bytes, checked first so that both copies below stay inside the
    // string.
    if (bytes.size() != Pendingfilesize) return std::nullopt;
    Pendingfile pending;
    if (bytes.compare(0, 8, Waitingtag, 8) == 0)
        pending.state = Pendingfile::State::Waiting;
    else if (bytes.compare(0, 8, Mergingtag, 8) == 0)
        pending.state = Pendingfile::State::Merging;
    else
        return std::nullopt;
    std::memcpy(&pending.first, bytes.data() + 8, Prefsdatasize);
    std::memcpy(&pending.second, bytes.data() + 8 + Prefsdatasize, Prefsdatasize);
    return pending;
}

Prefsdata Foldpending(const Prefsdata& disk, const Pendingfile& waiting)
{
    Prefsdata folded = disk;
    // Mergerecord takes the preferences from the waiting copy, so only play time and tables are
    // carried over. With 5.0 days on disk, a baseline of 3.0 and a record of 3.5, the result is
    // 5.5. The state is not checked here: the caller must pass a Waiting file.
    const Prefsdata merged = Mergerecord(disk, waiting.first, waiting.second);
    folded.Playtime = merged.Playtime;
    folded.Arcadescores = merged.Arcadescores;
    folded.Strategicscores = merged.Strategicscores;
    return folded;
}

std::string keepPending(Fileops& ops, const std::string& target, const Prefsdata& known, const Prefsdata& mine)
{
    const std::string bytes = encodePending({Pendingfile::State::Waiting, known, mine});
    const std::string base = target + Pendingmark + std::to_string(::getpid());
    for (int n = 0; n < Namelimit; ++n) {
        const std::string name = n == 0 ? base : base + "." + std::to_string(n);
        if (createWhole(ops, name, bytes.data(), bytes.size(), 0644)) return name;
    }
    throw InOutError(say("Files", "Too many kept files"));
}

std::vector<std::string> pendingFiles(Fileops& ops, const std::string& target)
{
    const std::string directory = directoryOf(target);
    const std::string prefix = nameOf(target) + Pendingmark;
    std::vector<std::string> names;
    std::vector<std::string> found;
    // An unreadable directory gives the same empty list as one without side files.
    if (ops.listdir(directory.empty() ? "." : directory, names) != 0) return found;
    for (const std::string& name : names)
        if (name.compare(0, prefix.size(), prefix) == 0 && pendingSuffix(name.substr(prefix.size())))
            found.push_back(directory + name);
    // Sorted as text, not by number: "10" comes before "9".
    std::sort(found.begin(), found.end());
    return found;
}

void removeStalePendingTemporaries(Fileops& ops, const std::string& target)
{
    const std::string directory = directoryOf(target);
    const std::string prefix = nameOf(target) + Pendingmark;
    std::vector<std::string> names;
    if (ops.listdir(directory.empty() ? "." : directory, names) != 0) return;
    for (const std::string& name : names) {
        const auto mark = name.rfind(".tmp");
        // The mark must lie beyond the prefix, or the length passed to substr would wrap around.
        if (name.compare(0, prefix.size(), prefix) == 0 && mark != std::string::npos && mark > prefix.size() &&
            pendingSuffix(name.substr(prefix.size(), mark - prefix.size())))
            removeStaleTemporaries(ops, directory + name.substr(0, mark));
    }
}

std::optional<Pendingfile> readPending(Fileops& ops, const std::string& path)
{
    struct stat info{};
    if (ops.lstat(path, info) != 0) return std::nullopt;
    std::string bytes;
    std::optional<Pendingfile> pending;
    // A link, directory or FIFO is never opened, but is still moved aside below.
    if (S_ISREG(info.st_mode) && readSmallFile(ops, path, Pendingfilesize, bytes)) pending = decodePending(bytes);
    if (!pending) keepPendingAside(ops, path);
    return pending;
}

}  // namespace gyrell
