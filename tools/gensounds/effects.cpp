// SPDX-License-Identifier: GPL-3.0-or-later
// Additive synthesis keeps every partial below Nyquist, so the effects need no filters against aliasing.
#include "effects.h"

#include "wavewriter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace gyrell::soundgen {

namespace {

constexpr double Twopi = 2 * std::numbers::pi;
constexpr double Rate = Samplerate;

std::vector<float> silence(double seconds)
{
    return std::vector<float>(static_cast<std::size_t>(seconds * Rate + 0.5), 0.0f);
}

// Raised-cosine fades at both ends: no click at the start, none at the cut.
void fadeEnds(std::vector<float>& s, double fadeIn, double fadeOut)
{
    const auto in = static_cast<std::size_t>(fadeIn * Rate);
    const auto out = static_cast<std::size_t>(fadeOut * Rate);
    for (std::size_t i = 0; i < in && i < s.size(); ++i)
        s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / in));
    for (std::size_t i = 0; i < out && i < s.size(); ++i)
        s[s.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / out));
}

void normalise(std::vector<float>& s, float peak)
{
    float highest = 0;
    for (float v : s)
        highest = std::max(highest, std::abs(v));
    if (highest > 0)
        for (float& v : s)
            v *= peak / highest;
}

// A struck bell-like tone: partials with their own decay, added into s from start.
void bell(std::vector<float>& s, double start, double frequency, double amplitude)
{
    struct Partial { double ratio, gain, decay; };
    constexpr Partial Partials[]{{1.0, 1.0, 0.22}, {2.0, 0.45, 0.14}, {3.01, 0.22, 0.09}, {4.23, 0.12, 0.05}};
    const auto first = static_cast<std::size_t>(start * Rate);
    for (std::size_t i = first; i < s.size(); ++i) {
        const double t = (i - first) / Rate;
        double v = 0;
        for (const auto& p : Partials)
            if (frequency * p.ratio < Rate / 2)
                v += p.gain * std::exp(-t / p.decay) * std::sin(Twopi * frequency * p.ratio * t);
        const double attack = std::min(1.0, t / 0.002);
        s[i] += static_cast<float>(amplitude * attack * v);
    }
}

// A brass-like note: harmonics 1/n that open up with the attack, with a late gentle vibrato.
void brass(std::vector<float>& s, double start, double length, double frequency, double amplitude)
{
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto last = std::min(s.size(), static_cast<std::size_t>((start + length) * Rate));
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = (i - first) / Rate;
        const double vibrato = 1 + 0.004 * std::min(1.0, std::max(0.0, (t - 0.25) / 0.3)) * std::sin(Twopi * 5.5 * t);
        phase += Twopi * frequency * vibrato / Rate;
        const double bright = 0.35 + 0.65 * std::min(1.0, t / 0.05);
        double v = 0;
        for (int n = 1; n <= 10 && n * frequency < 12000; ++n)
            v += std::pow(bright, n - 1) / n * std::sin(n * phase);
        const double attack = std::min(1.0, t / 0.012);
        const double release = std::min(1.0, (length - t) / 0.08);
        const double decay = 0.75 + 0.25 * std::exp(-t / 0.15);
        s[i] += static_cast<float>(amplitude * attack * release * decay * v);
    }
}

}  // namespace

std::vector<float> launchEffect()
{
    auto s = silence(0.2);
    double phase = 0;
    unsigned noise = 12345;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        const double frequency = 520 * std::pow(1500.0 / 520, t / 0.2);   // exponential upward sweep
        phase += Twopi * frequency / Rate;
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        noise = noise * 1664525u + 1013904223u;
        const double hiss = ((noise >> 9) / double(1u << 23) - 0.5) * std::exp(-t / 0.012);
        const double envelope = std::exp(-t / 0.09);
        s[i] = static_cast<float>(envelope * tone + 0.5 * hiss);
    }
    fadeEnds(s, 0.003, 0.03);
    normalise(s, 0.5f);
    return s;
}

std::vector<float> eliminationEffect()
{
    auto s = silence(0.5);
    bell(s, 0.0, 1318.5, 1.0);    // E6
    bell(s, 0.07, 1975.5, 0.85);  // B6
    bell(s, 0.07, 987.8, 0.3);    // B5 underneath, for body
    fadeEnds(s, 0.001, 0.06);
    normalise(s, 0.5f);
    return s;
}

std::vector<float> nextlevelEffect()
{
    auto s = silence(1.5);
    // C5 E5 G5 in quick triplets, then a held C6 over E5 and G5.
    brass(s, 0.00, 0.16, 523.25, 1.0);
    brass(s, 0.13, 0.16, 659.26, 1.0);
    brass(s, 0.26, 0.16, 783.99, 1.0);
    brass(s, 0.39, 1.11, 1046.5, 1.0);
    brass(s, 0.39, 1.11, 659.26, 0.45);
    brass(s, 0.39, 1.11, 783.99, 0.45);
    fadeEnds(s, 0.002, 0.3);
    normalise(s, 0.55f);
    return s;
}

std::vector<float> blockedEffect()
{
    auto s = silence(0.3);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        const double frequency = 118 - 28 * t / 0.3;   // sagging pitch
        phase += Twopi * frequency / Rate;
        // A sawtooth rolled off above 1.2 kHz: buzzy but dull. A fixed set of harmonics, since one
        // appearing as the pitch sags would click.
        double v = 0;
        for (int n = 1; n <= 24; ++n) {
            const double rolloff = 1 / (1 + std::pow(n * frequency / 1200, 4));
            v += rolloff / n * (std::sin(n * phase) + 0.6 * std::sin(n * phase * 1.012));
        }
        const double wobble = 0.85 + 0.15 * std::sin(Twopi * 14 * t);
        s[i] = static_cast<float>(wobble * v);
    }
    fadeEnds(s, 0.01, 0.08);
    normalise(s, 0.45f);
    return s;
}

}  // namespace gyrell::soundgen
