// SPDX-License-Identifier: GPL-3.0-or-later
// The game's modal message boxes, each opened through the modal helper so the game timer behaves.
#pragma once

#include <QPoint>
#include <QCoreApplication>
#include <QString>

class QWidget;

namespace gyrell {

//: The game's name: the window's and every box's title.
inline constexpr const char* Apptitle = QT_TRANSLATE_NOOP("Boxes", "The Gyrell");

// Information box with one OK button, placed by the window system.
void showInformation(QWidget* parent, const QString& text);
// Information box with one OK button whose top-left corner stands at the given screen position.
void showInformationAt(QWidget* parent, const QString& text, QPoint topLeft);
// Confirmation with Yes and No; true only for Yes.
bool askYesNo(QWidget* parent, const QString& text);
// Error box captioned with the program's title, for input/output and media errors.
void showError(QWidget* parent, const QString& text);

}  // namespace gyrell
