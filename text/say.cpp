// SPDX-License-Identifier: GPL-3.0-or-later
// The translator hook and the placeholder filling the words of every room share.
#include "say.h"

#include <atomic>
#include <limits>
#include <vector>

namespace gyrell {

namespace {

std::atomic<Translator> installed{nullptr};
std::atomic<unsigned> generation{1};

std::string replaced(std::string text, std::string_view what, const std::string& by)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

}  // namespace

void setTranslator(Translator translator)
{
    installed.store(translator, std::memory_order_release);
    generation.fetch_add(1, std::memory_order_acq_rel);
}

unsigned languageGeneration() { return generation.load(std::memory_order_acquire); }

bool translating() { return installed.load(std::memory_order_acquire) != nullptr; }

std::string say(const char* context, const char* source, const char* disambiguation, std::int64_t n)
{
    const Translator translator = installed.load(std::memory_order_acquire);
    if (n == Nonumber) return translator ? translator(context, source, disambiguation, -1) : std::string(source);
    // Plural rules look at the last digits and at the size, so a number past an int, or below nought, picks
    // its form through one with the same last six digits.
    const std::uint64_t size = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const int form = size <= 1'000'000 ? static_cast<int>(size) : static_cast<int>(size % 1'000'000 + 1'000'000);
    const std::string text = translator ? translator(context, source, disambiguation, form) : std::string(source);
    return replaced(text, "%n", std::to_string(n));
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out.append(values[index]);
                ++i;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

}  // namespace gyrell
