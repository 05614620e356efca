// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command-line options, answered before any window or display is needed.
#pragma once

#include <optional>

namespace gyrell {

// Answers --help and --version on stdout and refuses an unknown option or an operand on stderr, leaving Qt's
// own options (-platform, -display, -style, ...) for QApplication. Returns the exit status when the program
// ends here, nothing when the game should start.
std::optional<int> handleCommandLine(int argc, char** argv);

}  // namespace gyrell
