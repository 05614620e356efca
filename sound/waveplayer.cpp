// SPDX-License-Identifier: GPL-3.0-or-later
// Loads through SDL_LoadWAV from memory and converts with SDL's converter to float stereo.
#include "waveplayer.h"

#include "mediaerror.h"
#include "say.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace gyrell {

namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void putLe32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// SDL allocates a chunk at the size its header claims before reading it, so sixty bytes that claim four
// gigabytes would take them. Claims are cut to what the file holds, which SDL reads as the cut-short chunk
// it would have found anyway. Chunks are walked as SDL walks them, odd lengths padded to even.
std::vector<std::uint8_t> withClaimsCutToTheFile(std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    // SDL also takes the chunks after a bare "WAVE", without the RIFF header.
    std::size_t first = 0;
    if (copy.size() >= 12 && std::memcmp(copy.data(), "RIFF", 4) == 0) {
        putLe32(copy.data() + 4, std::min<std::uint64_t>(le32(copy.data() + 4), copy.size() - 8));
        first = 12;
    } else if (copy.size() >= 4 && std::memcmp(copy.data(), "WAVE", 4) == 0) {
        first = 4;
    } else {
        return copy;
    }
    for (std::size_t at = first; at + 8 <= copy.size();) {
        const std::uint64_t claimed = le32(copy.data() + at + 4);
        const std::uint64_t held = copy.size() - (at + 8);
        if (claimed > held) {
            putLe32(copy.data() + at + 4, static_cast<std::uint32_t>(held));
            break;
        }
        at += 8 + claimed + (claimed & 1);
    }
    return copy;
}

}  // namespace

std::vector<float> loadWave(const std::string& name, std::span<const std::uint8_t> bytes, float gain)
{
    // SDL's own words for these ("Parameter 'mem' is invalid", "No buffer allocated for conversion")
    // would tell a player nothing.
    if (bytes.empty())
        throw MediaError(fill(say("Sound", "%1: the file is empty"), {name}));
    const std::vector<std::uint8_t> file = withClaimsCutToTheFile(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_AudioSpec spec{};
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &spec, &data, &length) == nullptr)
        throw MediaError(name + ": " + SDL_GetError());
    std::unique_ptr<std::uint8_t, void (*)(std::uint8_t*)> wave(data, &SDL_FreeWAV);
    const std::uint32_t frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (length < frameBytes || frameBytes == 0 || spec.freq <= 0)
        throw MediaError(fill(say("Sound", "%1: the wave file holds no sound"), {name}));

    // A very low sample rate turns a few bytes into hours of sound at the device rate.
    const std::uint64_t frames = length / frameBytes;
    if (frames > static_cast<std::uint64_t>(Maxwaveseconds) * static_cast<std::uint64_t>(spec.freq))
        throw MediaError(fill(say("Sound", "%1: the sound is too long (%2 seconds; an effect may last at most %3)"),
                              {name, std::to_string(frames / static_cast<std::uint64_t>(spec.freq)),
                               std::to_string(Maxwaveseconds)}));

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, Audiodevice::Channels,
                          Audiodevice::Rate) < 0)
        throw MediaError(name + ": " + SDL_GetError());
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), wave.get(), length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        throw MediaError(name + ": " + SDL_GetError());
    const int converted = cvt.needed ? cvt.len_cvt : cvt.len;

    std::vector<float> samples(static_cast<std::size_t>(converted) / sizeof(float) / Audiodevice::Channels
                               * Audiodevice::Channels);
    if (samples.empty())
        throw MediaError(fill(say("Sound", "%1: the wave file holds no sound"), {name}));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    for (float& s : samples)
        s *= gain;
    return samples;
}

Waveplayer::Waveplayer(Audiodevice& device, const std::string& name, std::span<const std::uint8_t> bytes,
                       float gain)
    : device_(device), samples_(loadWave(name, bytes, gain))
{
    device_.attach(*this);
}

Waveplayer::~Waveplayer()
{
    Close();
}

void Waveplayer::Play()
{
    Audiodevice::Lock lock(device_);
    if (!open_)
        return;
    const auto length = static_cast<std::int64_t>(samples_.size() / Audiodevice::Channels);
    if (position_ >= length) {
        if (!AutoRewind())
            return;
        position_ = 0;
    }
    playing_ = true;
}

void Waveplayer::Stop()
{
    Audiodevice::Lock lock(device_);
    playing_ = false;
}

void Waveplayer::Rewind()
{
    Audiodevice::Lock lock(device_);
    playing_ = false;
    position_ = 0;
}

std::int64_t Waveplayer::Position()
{
    Audiodevice::Lock lock(device_);
    return position_;
}

std::int64_t Waveplayer::Length()
{
    Audiodevice::Lock lock(device_);
    return static_cast<std::int64_t>(samples_.size() / Audiodevice::Channels);
}

void Waveplayer::Close()
{
    {
        Audiodevice::Lock lock(device_);
        if (!open_)
            return;
        open_ = false;
        playing_ = false;
        position_ = 0;
    }
    device_.detach(*this);
    Audiodevice::Lock lock(device_);
    samples_ = {};
}

bool Waveplayer::render(float* mix, int frames)
{
    if (!playing_)
        return false;
    const auto length = static_cast<std::int64_t>(samples_.size() / Audiodevice::Channels);
    const auto count = std::min<std::int64_t>(frames, length - position_);
    const float* from = samples_.data() + position_ * Audiodevice::Channels;
    for (std::int64_t i = 0; i < count * Audiodevice::Channels; ++i)
        mix[i] += from[i];
    position_ += count;
    if (position_ >= length)
        playing_ = false;
    return true;
}

}  // namespace gyrell
