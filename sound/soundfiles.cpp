// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a sound file whole, turning the system's reason for a failure into the media error's text.
#include "soundfiles.h"

#include "mediaerror.h"
#include "say.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gyrell {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { ::close(fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    const int fd;
};

}  // namespace

std::vector<std::uint8_t> Directoryreader::read(const std::string& name) const
{
    const auto path = directory.empty() ? std::filesystem::path(name) : directory / name;
    auto fail = [&name](int error) {
        return MediaError(name + ": " + std::strerror(error));
    };
    auto tooLarge = [&name](const std::string& megabytes) {
        const std::string most = std::to_string(Maxsoundfilebytes >> 20);
        if (megabytes.empty())
            return MediaError(fill(say("Sound", "%1: the file is too large for a sound (at most %2 MB)"), {name, most}));
        return MediaError(fill(say("Sound", "%1: the file is too large for a sound (%2 MB; at most %3 MB)"),
                               {name, megabytes, most}));
    };
    // Without O_NONBLOCK a pipe under the file's name would hold the start-up until something wrote to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw fail(errno);
    const Descriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw fail(errno);
    if (S_ISDIR(info.st_mode))
        throw fail(EISDIR);
    // A device such as /dev/zero never ends.
    if (!S_ISREG(info.st_mode))
        throw MediaError(fill(say("Sound", "%1: not a sound file but a device, pipe or socket"), {name}));
    if (static_cast<std::uint64_t>(info.st_size) > Maxsoundfilebytes)
        throw tooLarge(std::to_string((static_cast<std::uint64_t>(info.st_size) + (1u << 20) - 1) >> 20));

    // The size is only a hint: the file may shrink or grow while it is read, but never past the limit.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > Maxsoundfilebytes)
                throw tooLarge("");
            bytes.resize(bytes.size() + 65536);
        }
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fail(errno);
        }
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    return bytes;
}

}  // namespace gyrell
