// SPDX-License-Identifier: GPL-3.0-or-later
// A shown panel line of a kind, as the panel tests build them.
#pragma once

#include <cstdint>
#include <string_view>

#include "panel.h"

namespace gyrell {

inline Panelline typed(Linekind kind, std::int32_t number = 0, int place = 0, std::string_view text = {})
{
    Panelline l;
    l.kind = kind;
    l.number = number;
    l.place = place;
    l.text = text;
    l.shown = true;
    return l;
}

}  // namespace gyrell
