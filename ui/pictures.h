// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures, drawn at build time and compiled into the program.
#pragma once

#include <QIcon>
#include <QImage>

namespace gyrell {

QImage backgroundPicture();   // 640 by 400, the playfield's first content
QImage tileStrip();           // 320 by 21, `Blockspic`
QImage helpPicture();         // 320 by 60, the help dialog's picture
QIcon appIcon();              // the application icon in several sizes

}  // namespace gyrell
