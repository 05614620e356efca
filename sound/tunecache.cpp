// SPDX-License-Identifier: GPL-3.0-or-later
// The file is a fixed header, the pass's ticks, the chunks' samples and a checksum of all of them. Its size
// must be exactly what the header's counts make, so nothing is read or allocated beyond what is there;
// every count and tick is checked against what the player itself could have recorded.
#include "tunecache.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gyrell {

namespace {

// Eight bytes with no terminating zero, so they are compared with memcmp and never as a string.
constexpr char Magic[8] = {'G', 'Y', 'R', 'T', 'U', 'N', 'E', '1'};

// Written and read as raw memory. The assertion below holds it to 8 + 8 + 4 × 4 = 32 bytes, which
// leaves no padding whose stray contents could reach the file or the checksum.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint32_t chunkFrames;
    std::uint32_t passChunks;
    std::uint32_t tailChunks;
    std::uint32_t clean;
};
static_assert(sizeof(Header) == 32);

constexpr std::uint64_t Fnvprime = 0x100000001b3ull;

// Sixteen digits and the terminator fill the 17 characters. Zero padding gives every key the same
// width: 255 becomes 00000000000000ff.
std::string hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// A read may deliver less than asked, so it repeats until the count is met. The file ending early
// is a failure, like a read error.
bool readAll(int fd, void* into, std::size_t count)
{
    auto* at = static_cast<char*>(into);
    while (count > 0) {
        const ssize_t got = ::read(fd, at, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

bool writeAll(int fd, const void* from, std::size_t count)
{
    const auto* at = static_cast<const char*>(from);
    while (count > 0) {
        const ssize_t put = ::write(fd, at, count);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

// Owns one descriptor, with -1 for none, so a failed open can be held and tested through fd.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Close's own error counts for a file being written.
    bool close()
    {
        const int result = ::close(fd);
        // Keeps the destructor from closing the same number again, which may by then belong to
        // another file.
        fd = -1;
        return result == 0;
    }

    int fd;
};

}  // namespace

// Takes whole 8-byte words first and the remaining bytes singly, so how the data is split between
// calls matters: 12 bytes at once make one word step and four byte steps, two calls of 6 make
// twelve byte steps. Ticks are 8 bytes each, which is why save may add them singly and load all
// together.
void Tunehash::add(const void* bytes, std::size_t count)
{
    const auto* at = static_cast<const unsigned char*>(bytes);
    for (; count >= 8; at += 8, count -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        hash_ = (hash_ ^ word) * Fnvprime;
    }
    for (; count > 0; ++at, --count)
        hash_ = (hash_ ^ *at) * Fnvprime;
}

// A relative path in either variable is passed over, since it would depend on the working
// directory. The result is empty when neither gives an absolute one.
std::filesystem::path tuneCacheFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/')
        return std::filesystem::path(cache) / "gyrell";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".cache" / "gyrell";
    return {};
}

Tunecache::Tunecache(std::filesystem::path folder, std::uint64_t key) : folder_(std::move(folder)), key_(key) {}

std::filesystem::path Tunecache::file() const
{
    return folder_ / ("tune-" + hex(key_) + ".cache");
}

// Whatever makes it return false, the memory is left cleared. The length is the tune's in ticks
// and serves to check the stored ones.
bool Tunecache::load(Tunememory& into, std::int64_t length) const
{
    into.clear();
    if (!enabled())
        return false;
    // Non-blocking, so that a FIFO put in its place cannot hold the start.
    Descriptor in(::open(file().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info{};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    Header header{};
    if (!readAll(in.fd, &header, sizeof header))
        return false;
    // The key is compared here too, so a file renamed to this key's name is still refused. The
    // limits are checked before the counts size anything.
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.key != key_ ||
        header.chunkFrames != Tunememory::Chunkframes || header.passChunks == 0 || header.clean > 1 ||
        header.passChunks > into.maxPassChunks() || header.tailChunks > into.maxTailChunks())
        return false;
    const std::uint64_t pass = header.passChunks;
    const std::uint64_t chunks = pass + header.tailChunks;
    // With 3 pass chunks and 2 tail chunks this is 32 + 3 × 8 + 5 chunks + 8 bytes; tail chunks
    // have no tick.
    const std::uint64_t size =
        sizeof header + pass * sizeof(std::int64_t) + chunks * sizeof(Tunememory::Chunk) + sizeof(std::uint64_t);
    if (static_cast<std::uint64_t>(info.st_size) != size)
        return false;

    Tunehash sum;
    sum.add(&header, sizeof header);
    std::vector<std::int64_t> ticks(pass);
    if (!readAll(in.fd, ticks.data(), ticks.size() * sizeof ticks[0]))
        return false;
    sum.add(ticks.data(), ticks.size() * sizeof ticks[0]);
    // The pass ends with the first chunk that reaches the tune's end, and the player's tick never goes back.
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const bool last = i + 1 == ticks.size();
        // With a length of 1000, the ticks 400, 800, 1000 pass; 400, 1000, 1000 fail because the
        // second already reaches the end, and 400, 300, 1000 because the tick goes back.
        if (ticks[i] < (i == 0 ? 0 : ticks[i - 1]) || (last ? ticks[i] < length : ticks[i] >= length))
            return false;
    }
    auto refuse = [&into] {
        into.clear();
        return false;
    };
    for (std::uint64_t i = 0; i < chunks; ++i) {
        if (i == pass)
            into.endPass(header.clean != 0);
        // Null past the longest pass or tail the player keeps.
        Tunememory::Chunk* chunk = i < pass ? into.addToPass() : into.addToTail();
        if (chunk == nullptr || !readAll(in.fd, chunk->data(), sizeof *chunk))
            return refuse();
        sum.add(chunk->data(), sizeof *chunk);
        if (i < pass)
            into.setTickAfterLast(ticks[i]);
    }
    // Without a tail the loop stops before i equals pass, so the pass is ended here instead.
    if (chunks == pass)
        into.endPass(header.clean != 0);
    into.endTail();
    std::uint64_t stored = 0;
    // The samples are already in the memory when the checksum is compared, so a mismatch has to
    // clear them again.
    if (!readAll(in.fd, &stored, sizeof stored) || stored != sum.value())
        return refuse();
    return true;
}

// Writes under a temporary name and renames only a complete file, so the target's name never
// stands for a half-written one.
bool Tunecache::save(const Tunememory& from) const
{
    if (!enabled() || !from.passComplete() || !from.tailComplete())
        return false;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        return false;
    const std::filesystem::path target = file();
    // The process number keeps two running games from writing to one temporary, and lets the
    // clean-up below tell whether its writer still lives.
    const std::filesystem::path temporary = folder_ / (".tune-" + hex(key_) + "-" + std::to_string(::getpid()) + ".tmp");
    Header header{};
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.key = key_;
    header.chunkFrames = Tunememory::Chunkframes;
    header.passChunks = static_cast<std::uint32_t>(from.passChunks());
    header.tailChunks = static_cast<std::uint32_t>(from.chunks() - from.passChunks());
    header.clean = from.clean() ? 1 : 0;

    bool written = false;
    {
        Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (out.fd < 0)
            return false;
        Tunehash sum;
        auto put = [&](const void* bytes, std::size_t count) {
            sum.add(bytes, count);
            return writeAll(out.fd, bytes, count);
        };
        written = put(&header, sizeof header);
        // The order is the one load reads: header, the pass's ticks, then all chunks with the
        // tail's last.
        for (int i = 0; written && i < from.passChunks(); ++i) {
            const std::int64_t tick = from.tickAfter(i);
            written = put(&tick, sizeof tick);
        }
        for (int i = 0; written && i < from.chunks(); ++i)
            written = put(from.chunk(i).data(), sizeof(Tunememory::Chunk));
        const std::uint64_t total = sum.value();
        // The checksum bypasses put because it does not cover itself. Flushing and closing come
        // before the rename, and a failure in either discards the file.
        written = written && writeAll(out.fd, &total, sizeof total) && ::fsync(out.fd) == 0 && out.close();
    }
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself is kept only once the folder is flushed.
    Descriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd >= 0)
        ::fsync(folder.fd);
    // A tune or soundfont that changed leaves its old file behind, a killed write its temporary; only
    // this key's file is of any use now.
    try {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            const bool stale = name.starts_with("tune-") && name.ends_with(".cache") && entry.path() != target;
            const std::size_t dash = name.rfind('-');
            // For .tune-00000000000000ff-1234.tmp the number after the last dash is 1234. Signal 0
            // only asks whether that process exists; a refusal for lack of permission means it
            // does, so only ESRCH marks an orphan.
            const bool orphan = name.starts_with(".tune-") && name.ends_with(".tmp") && dash != std::string::npos &&
                                ::kill(std::atoi(name.c_str() + dash + 1), 0) != 0 && errno == ESRCH;
            if (stale || orphan)
                std::filesystem::remove(entry.path(), error);
        }
    } catch (const std::filesystem::filesystem_error&) {
        // What is left stays until the next save.
    }
    return true;
}

}  // namespace gyrell
