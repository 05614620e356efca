// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one typeface, Liberation Sans embedded as a resource, crisp and hinted like the original look.
#pragma once

#include <QFont>

namespace gyrell {

// Liberation Sans at the given pixel size, without antialiasing and with full hinting; characters it lacks
// fall back to the system's fonts. The first call registers the embedded font files; a QGuiApplication
// must exist.
QFont gameFont(int pixelSize = 11, bool bold = false);

// The family name of the embedded face, in which the pictures' titles are drawn too.
QString gameFontFamily();

// The same face for the windows' own controls. On an unscaled screen it is gameFont. On a scaled one the
// crisp look cannot hold: the layout keeps the advances hinted at the unscaled size while the glyphs are
// hinted at the scaled one, which leaves gaps inside words. There the font is smoothed and hinted only
// vertically, so that glyphs and advances agree.
QFont windowFont(int pixelSize = 11, bool bold = false);

// Whether windowFont is gameFont, that is, no screen is scaled.
bool crispWindowFont();

}  // namespace gyrell
