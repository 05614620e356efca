// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures: drawn at build time and compiled into the program for the scale of 1, drawn by the
// same code when the program starts at any other scale.
#pragma once

#include <QIcon>
#include <QImage>

#include "scale.h"

namespace gyrell {

// Sizes at the scale of 1; at another scale each size is as Scale gives it.
QImage backgroundPicture(const Scale& scale = Scale());   // 640 by 400, the playfield's first content
QImage tileStrip(const Scale& scale = Scale());           // 320 by 21, `Blockspic`
QImage helpPicture(const Scale& scale = Scale());         // 320 by 60, the help dialog's picture
QIcon appIcon();              // the application icon in several sizes

}  // namespace gyrell
