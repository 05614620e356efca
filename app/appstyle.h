// SPDX-License-Identifier: GPL-3.0-or-later
// The application's own style: Qt's, except for one icon that Qt builds the slow way at start-up.
#pragma once

#include <QProxyStyle>

namespace gyrell {

// The menu bar makes its overflow button's icon in its constructor; Qt's style adds it from files whose
// format it detects, which loads every image plugin and Qt SVG, and looks up the icon theme, before the
// window can show. The same three pictures read as the PNG they are give the same icon.
class Appstyle : public QProxyStyle {
public:
    // Over the application's current style (the desktop's, or the one the player asked for).
    Appstyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace gyrell
