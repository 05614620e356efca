// SPDX-License-Identifier: GPL-3.0-or-later
// The media error: a sound file or the sound device that cannot be opened.
#pragma once

#include <stdexcept>

namespace gyrell {

// The text names the file and the reason, ready for the error box.
class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gyrell
