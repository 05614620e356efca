// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps what a dialog draws in the palette's Text over its Base (check and radio marks, typed text) readable.
#pragma once

class QWidget;

namespace gyrell {

// A palette made dark by hand often darkens Base but leaves Text black: the labels, in WindowText over
// Window, read well, while the marks and the typed text come out dark grey on dark grey. In every colour
// group where Text does not stand out from Base, the dialog's check boxes, radio buttons and line edits take
// the Window and WindowText pair instead, both together; under any other palette nothing is changed. Followed
// whenever the palette changes.
void keepTextOnBaseReadable(QWidget& dialog);

}  // namespace gyrell
