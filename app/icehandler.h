// SPDX-License-Identifier: GPL-3.0-or-later
// The connection to the session manager breaking: libICE would end the process at once, past every save.
#pragma once

namespace gyrell {

// From now until removeIceHandler, a broken connection to the session manager calls `save` and then ends the
// process with status 1, as libICE's own handler does; it never returns into libICE.
void installIceHandler(void (*save)());
void removeIceHandler();

}  // namespace gyrell
