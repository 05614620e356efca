// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command-line options, answered before any window or display is needed.
#include "commandline.h"

#include "say.h"

#include <QApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "languages.h"
#include "messages.h"

namespace gyrell {
namespace {

constexpr const char* Program = "gyrell";

// Qt reads these itself, with one dash or two; those in the first list take the next argument as their value.
constexpr std::array<std::string_view, 18> QtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "name", "title", "icon", "visual",
    "im", "ncols"};
constexpr std::array<std::string_view, 7> QtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap",
                                                   "testability"};
// Also written as -name=value.
constexpr std::array<std::string_view, 5> QtOptionsWithEquals{"style", "stylesheet", "qmljsdebugger", "session",
                                                              "fontengine"};

// The launcher's way to show why it cannot start the game, in a box as well as on its stderr; not for players.
constexpr std::string_view ShowErrorOption = "--launcher-error";
// The launcher's way to say that in the player's language: a pattern of its own, then the pattern's values.
constexpr std::string_view LauncherTextOption = "--launcher-text";
constexpr std::array<const char*, 3> Launcherpatterns{
    GYRELL_NOOP("Launcher", "The Gyrell cannot start: HOME is not set and user %1 has no home folder."),
    GYRELL_NOOP("Launcher", "The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2)."),
    GYRELL_NOOP("Launcher", "The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3)."),
};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void printHelp()
{
    //: The answer to --help; keep each line within 80 columns and the options' column as it is.
    const std::string text = fill(say("Commandline",
        "Usage: %1 [OPTION]...\n"
        "Play The Gyrell, a puzzle and arcade game: fire coloured blocks into the board\n"
        "and clear lines of three or more.\n"
        "\n"
        "      --help     display this help and exit\n"
        "      --version  output version information and exit\n"
        "\n"
        "Qt's own options, such as -platform NAME, -display DISPLAY and -style STYLE,\n"
        "are passed on to Qt.\n"
        "\n"
        "The game keeps its settings, high scores and play time in\n"
        "$XDG_DATA_HOME/gyrell/gyrell.cfg (by default ~/.local/share/gyrell/gyrell.cfg).\n"
        "The zoom and the colour symbols are kept in\n"
        "$XDG_CONFIG_HOME/gyrell/view.ini (by default ~/.config/gyrell/view.ini).\n"
        "\n"
        "Report bugs to: <https://github.com/gyrell/gyrell/issues>\n"
        "The Gyrell home page: <https://github.com/gyrell/gyrell>\n"),
        {Program});
    std::fputs(text.c_str(), stdout);
}

void printVersion()
{
    //: The answer to --version: the program, its version, and the licence as GNU programs word it.
    const std::string text = fill(say("Commandline",
        "%1 (The Gyrell) %2\n"
        "Copyright (C) 2026 The Gyrell developers\n"
        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n"),
        {Program, GYRELL_VERSION});
    std::fputs(text.c_str(), stdout);
}

// A help text that did not reach its reader (a full disk, a closed pipe) is a failure, as in GNU programs.
int finishOutput()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fputs(fill(say("Commandline", "%1: write error\n"), {Program}).c_str(), stderr);
    return 1;
}

int refuse(const char* what, std::string_view argument)
{
    std::fputs(fill(say("Commandline", "%1: %2 '%3'\nTry '%1 --help' for more information.\n"),
                    {Program, say("Commandline", what), argument})
                   .c_str(),
               stderr);
    return 2;
}

// A pattern the launcher does not have is said as it came, filled all the same.
int printLauncherText(int argc, char** argv, int at)
{
    const std::string_view pattern = argv[at];
    const auto known = std::find_if(Launcherpatterns.begin(), Launcherpatterns.end(),
                                    [pattern](const char* p) { return pattern == p; });
    const std::string text = known != Launcherpatterns.end() ? say("Launcher", *known) : std::string(pattern);
    std::string_view values[3];
    for (int i = 0; i < 3 && at + 1 + i < argc; ++i) values[i] = argv[at + 1 + i];
    std::fputs(fill(text, {values[0], values[1], values[2]}).c_str(), stdout);
    return finishOutput();
}

int showLauncherError(int argc, char** argv, const char* text)
{
    QApplication app(argc, argv);
    translations().install();
    showError(nullptr, QString::fromLocal8Bit(text));
    return 1;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, char** argv)
{
    bool operandsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (operandsOnly || arg.size() < 2 || arg[0] != '-') return refuse(GYRELL_NOOP("Commandline", "extra operand"), arg);
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        if (arg == "--help") {
            printHelp();
            return finishOutput();
        }
        if (arg == "--version") {
            printVersion();
            return finishOutput();
        }
        if (arg == ShowErrorOption && i + 1 < argc) return showLauncherError(argc, argv, argv[i + 1]);
        if (arg == LauncherTextOption && i + 1 < argc) return printLauncherText(argc, argv, i + 1);
        if (arg.starts_with("--help=") || arg.starts_with("--version=")) {
            const auto name = arg.substr(0, arg.find('='));
            std::fputs(fill(say("Commandline", "%1: option '%2' doesn't allow an argument\nTry '%1 --help' for more "
                                               "information.\n"),
                            {Program, name})
                           .c_str(),
                       stderr);
            return 2;
        }
        // Qt takes its options with one dash or two.
        const std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const auto equals = name.find('=');
        if (equals != std::string_view::npos && among(QtOptionsWithEquals, name.substr(0, equals))) continue;
        if (among(QtFlags, name)) continue;
        if (among(QtOptionsWithValue, name)) {
            ++i;
            continue;
        }
        return refuse(GYRELL_NOOP("Commandline", "unrecognized option"), arg);
    }
    return std::nullopt;
}

}  // namespace gyrell
