// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the built-in pictures from the resources, always in the 32-bit format the drawing copies from.
#include "pictures.h"

#include <QPixmap>
#include <QResource>
#include <QString>
#include <cstdint>
#include <cstring>

#include "art.h"
#include "gamefont.h"

namespace gyrell {
namespace {

// The generator (tools/genart) writes each picture as a header of four 32-bit numbers (a tag, the width, the
// height and the QImage format) and then its rows of 32-bit pixels, in the byte order of the machine that
// builds the game, kept uncompressed in the resources. Taking them as they are costs nothing at start-up,
// where decoding the PNGs took a few milliseconds and an image reader looks through every image plugin.
constexpr std::int32_t Pixelstag = 0x50525947;  // "GYRP" on a little-endian machine, and checked as a number

QImage readPixels(const QString& name)
{
    const QResource resource(QStringLiteral(":/gyrell/pictures/") + name);
    std::int32_t header[4];
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < static_cast<qint64>(sizeof header))
        return {};
    const uchar* bytes = resource.data();
    std::memcpy(header, bytes, sizeof header);
    const auto [tag, width, height, format] = header;
    if (tag != Pixelstag || width <= 0 || height <= 0 ||
        resource.size() != static_cast<qint64>(sizeof header) + std::int64_t{width} * height * 4)
        return {};
    const uchar* pixels = bytes + sizeof header;
    const auto imageformat = static_cast<QImage::Format>(format);
    // Read in place when the pixels are aligned as a QImage needs; the image copies itself when written to.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0)
        return QImage(pixels, width, height, width * 4, imageformat);
    QImage image(width, height, imageformat);
    for (int y = 0; y < height; ++y) std::memcpy(image.scanLine(y), pixels + std::size_t{4} * width * y, width * 4);
    return image;
}

QImage load(const char* name)
{
    return readPixels(QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage backgroundPicture(const Scale& scale)
{
    if (scale.isOne()) return load("background.pixels");
    return art::drawBackground(art::drawTileStrip(scale), gameFontFamily(), scale);
}

QImage tileStrip(const Scale& scale) { return scale.isOne() ? load("tiles.pixels") : art::drawTileStrip(scale); }

QImage helpPicture(const Scale& scale)
{
    if (scale.isOne()) return load("help.pixels");
    return art::drawHelpPicture(art::drawTileStrip(scale), gameFontFamily(), scale);
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(readPixels(QStringLiteral("icon-%1.pixels").arg(size))));
    return icon;
}

}  // namespace gyrell
