// SPDX-License-Identifier: GPL-3.0-or-later
// Translation for the plain C++ rooms: the window installs the translator, everything else asks through say().
// With none installed a text is its English source, so English never depends on a catalogue.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gyrell {

// Gives the text for (context, source, disambiguation) in the chosen language, the plural form for n when n
// is not -1, "%n" left in it; a null translator means English.
using Translator = std::string (*)(const char* context, const char* source, const char* disambiguation, int n);
void setTranslator(Translator translator);
// Changes with every setTranslator, so a text made once a language can tell it is stale.
unsigned languageGeneration();
// Whether a translator is installed: English needs none.
bool translating();

// Stands for no number: the text has no plural forms.
inline constexpr std::int64_t Nonumber = INT64_MIN;
// The translation of a source text; a number picks the plural form and stands for "%n", whatever its size
// or sign.
std::string say(const char* context, const char* source, const char* disambiguation = nullptr,
                std::int64_t n = Nonumber);

// "%1".."%9" replaced by the arguments in one pass, so an argument's own "%2" stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace gyrell

// Marks a text for the catalogue where it is only named, to be said later with say(context, text).
#define GYRELL_NOOP(context, source) source
// The same for a text said with a number, whose plural forms the catalogue holds.
#define GYRELL_N_NOOP(context, source) source
