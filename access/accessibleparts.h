// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's accessible interfaces, made by Qt's factory, and the parts of them the door sends events for.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace gyrell {

class Mainpic;
struct Cellpos;

// Qt's accessibility factory: the playfield's interface for a Mainpic that has a door, nothing otherwise.
QAccessibleInterface* makePlayfieldInterface(const QString& className, QObject* object);

// A launcher's button, and a status text (the line numbers of statusTexts; Statuslines is the notification).
QAccessibleInterface* launcherInterface(Mainpic& picture, Cellpos launcher);
QAccessibleInterface* statusInterface(Mainpic& picture, int line);

}  // namespace gyrell
