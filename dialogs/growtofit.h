// SPDX-License-Identifier: GPL-3.0-or-later
// Room for a translation: a dialog laid out by hand for English grows where another language needs it.
#pragma once

class QWidget;

namespace gyrell {

// Gives every text control of the dialog the room its text now needs: a control grows, whatever lies right
// of or below it moves along, a frame around it grows with it, and so does the dialog. Starts again from the
// English layout each time, which English itself keeps exactly.
void growToFit(QWidget& dialog);

}  // namespace gyrell
