// Centring a dialog on its screen.
#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace gyrell {

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window keeps its current place.
    if (!screen) return;
    // Keeps the size: 400 by 300 in an available area of 1920 by 1040 from 0,0 lands at 760,370.
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
}

}  // namespace gyrell
