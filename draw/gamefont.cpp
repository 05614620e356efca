// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the embedded Liberation Sans once and hands out the game's font settings.
#include "gamefont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace gyrell {
namespace {

QString registerFamily()
{
    QString family;
    for (const char* file : {":/gyrell/fonts/LiberationSans-Regular.ttf", ":/gyrell/fonts/LiberationSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0 && family.isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family.isEmpty() ? QStringLiteral("Liberation Sans") : family;
}

}  // namespace

QString gameFontFamily()
{
    static const QString family = registerFamily();
    return family;
}

QFont gameFont(int pixelSize, bool bold)
{
    QFont font(gameFontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Font merging stays on: a name's characters the face lacks (Chinese, Japanese, emoji) come from the
    // system's fonts for that script, never as boxes.
    font.setStyleStrategy(QFont::NoAntialias);
    // Set explicitly: left to itself Qt drops hinting under a scale factor and the glyphs change shape.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

bool crispWindowFont() { return qGuiApp->devicePixelRatio() == 1.0; }

QFont windowFont(int pixelSize, bool bold)
{
    QFont font = gameFont(pixelSize, bold);
    if (crispWindowFont()) return font;
    font.setStyleStrategy(QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace gyrell
