// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel's captions: each line the rules describe, in the bytes the names are stored in (ASCII
// around a name that is UTF-8 or Windows-1252; nameToUtf8 reads a caption as it reads the name).
#pragma once

#include <string>

#include "panel.h"

namespace gyrell {

// Replaces `out` with the line's text ("Score:123", "High score 1 - Ann:50"), reusing its storage.
void panelText(const Panelline& line, std::string& out);

// Where the line's number starts in `text`, its panelText, or npos for a line that does not end in its number.
std::size_t numberStart(const Panelline& line, const std::string& text);

}  // namespace gyrell
