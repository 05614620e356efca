// SPDX-License-Identifier: GPL-3.0-or-later
// The player's view options in a small INI file under the user's configuration folder, read and written with
// the settings record's care, in the very format QSettings gave it.
#include "viewsettings.h"

#include "languages.h"

#include "smallfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace gyrell {

namespace {

constexpr int Minzoom = 100;
constexpr int Maxzoom = 400;

// Three short lines; a bigger file is not one this game wrote, and is not read at all.
constexpr std::size_t Viewfilelimit = 4096;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A value as QSettings' reader gave it: up to a ";" comment, without the spaces around it or the quotes of a
// plain quoted text.
std::string_view valueText(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"') {
        const auto close = text.find('"', 1);
        if (close != std::string_view::npos && text.substr(1, close - 1).find('\\') == std::string_view::npos)
            return text.substr(1, close - 1);
    }
    return trimmed(text.substr(0, text.find(';')));
}

// A whole number as QString::toInt read it, within the range the zoom takes.
bool readZoom(std::string_view value, int& zoom)
{
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        return false;
    if (number < Minzoom || number > Maxzoom)
        return false;
    zoom = number;
    return true;
}

// The file as QSettings read it for the game: "[group]" and "key=value" lines, with spaces around each
// part, ended by "\n", "\r\n" or "\r"; a group line without its "]" made the whole file garbled, while any
// other line it did not understand (a comment, a stray word, a control character) it passed over. Of the
// keys only the view's two count, in the group "View", the last one of a name winning.
bool readViewText(std::string_view text, Viewsettings& view)
{
    if (text.substr(0, 3) == "\xef\xbb\xbf")
        text.remove_prefix(3);
    Viewsettings read;
    bool inView = false;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.front() == '[') {
            const auto close = line.find(']');
            if (close == std::string_view::npos)
                return false;
            inView = trimmed(line.substr(1, close - 1)) == "View";
            continue;
        }
        const auto equals = line.find('=');
        const bool control = std::any_of(line.begin(), line.end(), [](char c) {
            return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
        });
        if (!inView || equals == std::string_view::npos || control)
            continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = valueText(trimmed(line.substr(equals + 1)));
        if (key == "zoom") {
            read.zoomPercent = Viewsettings().zoomPercent;
            readZoom(value, read.zoomPercent);
        } else if (key == "colourSymbols") {
            std::string lower(value);
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
            read.colourSymbols = lower == "true" || lower == "1";
        } else if (key == "language") {
            // Only a language the game has; anything else is the desktop's.
            read.language = isLanguage(value) ? std::string(value) : std::string();
        }
    }
    view = read;
    return true;
}

// As QSettings wrote it: the group, then its keys in alphabetical order.
std::string viewText(const Viewsettings& view)
{
    return std::string("[View]\ncolourSymbols=") + (view.colourSymbols ? "true" : "false") +
           (view.language.empty() ? std::string() : "\nlanguage=" + view.language) +
           "\nzoom=" + std::to_string(view.zoomPercent) + "\n";
}

std::string nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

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
    Posixfileops ops;
    std::string text;
    if (readSmallFile(ops, nativePath(path), Viewfilelimit, text))
        readViewText(text, view);
    return view;
}

bool saveViewsettings(const Viewsettings& view, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    Posixfileops ops;
    return saveSmallFile(ops, nativePath(path), viewText(view));
}

}  // namespace gyrell
