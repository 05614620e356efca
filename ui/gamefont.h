// The game's one typeface, Liberation Sans embedded as a resource, crisp and hinted like the original look.
#pragma once

#include <QFont>

namespace gyrell {

// Liberation Sans at the given pixel size, without antialiasing and with full hinting. The first call
// registers the embedded font files; a QGuiApplication must exist.
QFont gameFont(int pixelSize = 11, bool bold = false);

}  // namespace gyrell
