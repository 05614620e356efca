// Reads a sound file whole, turning the system's reason for a failure into the media error's text.
#include "soundfiles.h"

#include "mediaerror.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace gyrell {

std::vector<std::uint8_t> Directoryreader::read(const std::string& name) const
{
    const auto path = directory.empty() ? std::filesystem::path(name) : directory / name;
    auto fail = [&name](int error) {
        return MediaError(name + ": " + std::strerror(error));
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw fail(errno);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (n < sizeof chunk) {
            if (std::ferror(file.get()))
                throw fail(errno != 0 ? errno : EIO);
            break;
        }
    }
    return bytes;
}

}  // namespace gyrell
