// SPDX-License-Identifier: GPL-3.0-or-later
// The player's view options in a small INI file under the user's configuration folder.
#include "viewsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace gyrell {

namespace {

constexpr int Minzoom = 100;
constexpr int Maxzoom = 400;

}  // namespace

QString viewsettingsPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/gyrell/view.ini");
}

Viewsettings loadViewsettings(const QString& path)
{
    Viewsettings view;
    if (!QFileInfo(path).isFile()) return view;
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return view;
    bool ok = false;
    const int zoom = file.value(QStringLiteral("View/zoom")).toInt(&ok);
    if (ok && zoom >= Minzoom && zoom <= Maxzoom) view.zoomPercent = zoom;
    const QVariant symbols = file.value(QStringLiteral("View/colourSymbols"));
    if (symbols.isValid()) {
        const QString text = symbols.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1")) view.colourSymbols = true;
    }
    return view;
}

bool saveViewsettings(const Viewsettings& view, const QString& path)
{
    // QSettings writes through a temporary file renamed over the old one, so a crash leaves one whole file.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("View/zoom"), view.zoomPercent);
    file.setValue(QStringLiteral("View/colourSymbols"), view.colourSymbols);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace gyrell
