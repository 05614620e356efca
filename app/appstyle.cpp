// SPDX-License-Identifier: GPL-3.0-or-later
// The application's own style: Qt's, except for one icon that Qt builds the slow way at start-up.
#include "appstyle.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>

namespace gyrell {

Appstyle::Appstyle() : QProxyStyle(QApplication::style()->name()) {}

QIcon Appstyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Qt's own pictures for this icon, at the sizes it gives them (QCommonStyle::standardIcon).
    const bool rtl = option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    QIcon icon;
    for (int size : {8, 16, 32}) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                                .arg(rtl ? QStringLiteral("rtl-") : QString())
                                .arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        // Should a later Qt move its pictures, its own icon it is.
        if (picture.isNull()) return QProxyStyle::standardIcon(standardIcon, option, widget);
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

}  // namespace gyrell
