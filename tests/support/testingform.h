// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the tests reach into it: the game and the record they set up, the tick timer they
// count, the picture they press and the sound they switch without the preferences dialog.
#pragma once

#include "gyrellform.h"

namespace gyrell::testing {

class Testingform : public TGyrellform {
public:
    using TGyrellform::TGyrellform;
    using TGyrellform::game;
    using TGyrellform::mainpic;
    using TGyrellform::prefs;
    using TGyrellform::sound;
    using TGyrellform::Timer1;
};

}  // namespace gyrell::testing
