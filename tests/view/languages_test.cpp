// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the game speaks: the View menu's choice, else the desktop's as gettext reads the
// environment, else English; and the choice kept in the view settings file.
#include "languages.h"
#include "scratchdir.h"
#include "viewsettings.h"

#include <QString>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace gyrell {
namespace {

TEST(Languages, theChoiceThenTheDesktopThenEnglish)
{
    const struct {
        const char* choice;
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* chosen;
    } cases[] = {
        {"", "", "", "", "", "en"},
        {"", "", "", "", "C", "en"},
        {"", "de", "", "", "C.UTF-8", "en"},  // a C locale is English whatever LANGUAGE says
        {"", "de", "POSIX", "", "fr_FR.UTF-8", "en"},
        {"", "", "", "", "de_DE.UTF-8", "de"},
        {"", "", "", "", "de_AT.UTF-8@euro", "de"},
        {"", "fr:de", "", "", "de_DE.UTF-8", "fr"},
        {"", "eo:xx:it", "", "", "de_DE.UTF-8", "it"},  // the first the game has
        {"", "en_GB:de", "", "", "de_DE.UTF-8", "en"},  // English first is English
        {"", "", "ru_RU.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", "ru"},
        {"", "", "", "ja_JP.UTF-8", "de_DE.UTF-8", "ja"},
        {"", "", "", "", "pt_BR.UTF-8", "pt_BR"},
        {"", "", "", "", "pt_PT.UTF-8", "pt"},
        {"", "", "", "", "zh_TW.UTF-8", "zh_TW"},
        {"", "", "", "", "zh_HK.UTF-8", "zh_TW"},
        {"", "zh-Hant", "", "", "de_DE.UTF-8", "zh_TW"},
        {"", "", "", "", "zh_SG.UTF-8", "zh_CN"},
        {"", "", "", "", "nn_NO.UTF-8", "nb"},
        {"", "", "", "", "eo.UTF-8", "en"},
        {"sv", "", "", "", "de_DE.UTF-8", "sv"},
        {"en", "", "", "", "de_DE.UTF-8", "en"},
        {"xx", "", "", "", "de_DE.UTF-8", "de"},  // not a language the game has: the desktop's
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseLanguage(c.choice, c.language, c.lcAll, c.lcMessages, c.lang), c.chosen)
            << c.choice << "|" << c.language << "|" << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
}

TEST(Languages, everyLanguageIsNamedInItselfOnce)
{
    for (std::size_t i = 0; i < Languages.size(); ++i)
        for (std::size_t j = i + 1; j < Languages.size(); ++j) {
            EXPECT_STRNE(Languages[i].code, Languages[j].code);
            EXPECT_STRNE(Languages[i].name, Languages[j].name);
        }
}

TEST(Languages, theChoiceIsKeptInTheViewSettingsAndOnlyAKnownOne)
{
    testing::Scratchdir dir;
    const QString path = QString::fromStdString(dir.path("view.ini"));
    Viewsettings view;
    ASSERT_TRUE(saveViewsettings(view, path));
    std::ifstream plain(dir.path("view.ini"));
    // The desktop's language writes nothing, so a file without a choice keeps its bytes.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(plain), {}), "[View]\ncolourSymbols=false\nzoom=100\n");
    view.language = "pt_BR";
    ASSERT_TRUE(saveViewsettings(view, path));
    EXPECT_EQ(loadViewsettings(path).language, "pt_BR");
    std::ofstream(dir.path("view.ini")) << "[View]\nlanguage=klingon\nzoom=125\n";
    EXPECT_EQ(loadViewsettings(path).language, "");
    EXPECT_EQ(loadViewsettings(path).zoomPercent, 125);
}

}  // namespace
}  // namespace gyrell
