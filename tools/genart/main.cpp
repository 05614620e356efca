// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time generator of the built-in pictures: writes the tile strip, background, help picture and icons
// (pictures at fixed sizes, and scalable drawings of the full icon and of its plain, symbolic form).
#include "art.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QSvgGenerator>
#include <cstdint>
#include <cstdio>

using namespace gyrell::art;

namespace {

bool save(const QImage& image, const QString& dir, const QString& name, QSize expected)
{
    // A size check turns drift in the drawing code into a build error rather than a misdrawn board.
    if (image.size() != expected) {
        std::fprintf(stderr, "genart: %s is %dx%d, expected %dx%d\n", qPrintable(name), image.width(),
                     image.height(), expected.width(), expected.height());
        return false;
    }
    const QString path = dir + QLatin1Char('/') + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "genart: cannot write %s\n", qPrintable(name));
        return false;
    }
    // The program's own copy: the pixels the PNG gives back when read, as they are in memory, so that the
    // start-up copies them instead of decoding (see draw/pictures.cpp for the layout).
    QImageReader reader(path, "png");
    const QImage read = reader.read();
    QFile pixels(path.chopped(4) + QStringLiteral(".pixels"));
    const std::int32_t header[4] = {0x50525947, read.width(), read.height(), static_cast<std::int32_t>(read.format())};
    bool ok = read.depth() == 32 && pixels.open(QIODevice::WriteOnly) &&
              pixels.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    for (int y = 0; ok && y < read.height(); ++y)
        ok = pixels.write(reinterpret_cast<const char*>(read.constScanLine(y)), read.width() * 4) == read.width() * 4;
    if (!ok) std::fprintf(stderr, "genart: cannot write the pixels of %s\n", qPrintable(name));
    return ok;
}

// The icon once more as a scalable drawing of `size` CSS pixels, for desktops that scale it to any size.
template <typename Paint>
bool saveScalable(const QString& dir, const QString& name, int size, Paint paint)
{
    QSvgGenerator svg;
    svg.setFileName(dir + QLatin1Char('/') + name);
    svg.setSize({size, size});
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setResolution(96);  // one CSS pixel to the unit
    svg.setTitle(QStringLiteral("The Gyrell"));
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "genart: cannot write %s\n", qPrintable(name));
        return false;
    }
    paint(p, size);
    return p.end();
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: genart <output directory> <bold title font .ttf>\n");
        return 2;
    }
    const QString out = args[1];
    QDir().mkpath(out);
    const int id = QFontDatabase::addApplicationFont(args[2]);
    if (id < 0) {
        std::fprintf(stderr, "genart: cannot load font %s\n", qPrintable(args[2]));
        return 1;
    }
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);

    const QImage strip = drawTileStrip();
    bool ok = save(strip, out, QStringLiteral("tiles.png"), {320, 21});
    ok = save(drawBackground(strip, family), out, QStringLiteral("background.png"), {640, 400}) && ok;
    ok = save(drawHelpPicture(strip, family), out, QStringLiteral("help.png"), {320, 60}) && ok;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        ok = save(drawIcon(size), out, QStringLiteral("icon-%1.png").arg(size), {size, size}) && ok;
    ok = saveScalable(out, QStringLiteral("icon.svg"), 256, [](QPainter& p, int s) { paintIcon(p, s); }) && ok;
    // Drawn at 16 and in the grey of GNOME's symbolic icons, which desktops recolour to their theme.
    ok = saveScalable(out, QStringLiteral("icon-symbolic.svg"), 16,
                      [](QPainter& p, int s) { paintSymbolicIcon(p, s, QColor(0x2e, 0x34, 0x36)); }) && ok;
    return ok ? 0 : 1;
}
