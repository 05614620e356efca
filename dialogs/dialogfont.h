// The font of every dialog: the game's bundled sans at the classic 11-pixel height.
#pragma once

#include <QFont>

#if GYRELL_HAVE_GAMEFONT
#include "gamefont.h"
#endif

namespace gyrell {

inline QFont dialogFont(int pixelSize = 11, bool bold = false)
{
#if GYRELL_HAVE_GAMEFONT
    return gameFont(pixelSize, bold);
#else
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
#endif
}

}  // namespace gyrell
