// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the built-in pictures from the resources, always in the 32-bit format the drawing copies from.
#include "pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "art.h"
#include "gamefont.h"

namespace gyrell {
namespace {

// Read as PNG, which Qt has built in: guessing the format, or an icon made from a file name, loads every
// image plugin and Qt SVG into the process at start-up for nothing.
QImage readPng(const QString& name)
{
    QImageReader reader(QStringLiteral(":/gyrell/pictures/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage load(const char* name)
{
    return readPng(QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage backgroundPicture(const Scale& scale)
{
    if (scale.isOne()) return load("background.png");
    return art::drawBackground(art::drawTileStrip(scale), gameFontFamily(), scale);
}

QImage tileStrip(const Scale& scale) { return scale.isOne() ? load("tiles.png") : art::drawTileStrip(scale); }

QImage helpPicture(const Scale& scale)
{
    if (scale.isOne()) return load("help.png");
    return art::drawHelpPicture(art::drawTileStrip(scale), gameFontFamily(), scale);
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(readPng(QStringLiteral("icon-%1.png").arg(size))));
    return icon;
}

}  // namespace gyrell
