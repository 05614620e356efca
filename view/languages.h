// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the game speaks: which one the player or the desktop chose, and the catalogues that speak it.
#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>
#include <array>
#include <memory>
#include <string_view>

namespace gyrell {

struct Language {
    const char* code;  // as in gyrell_<code>.qm
    const char* name;  // the language's name in itself
};

// English, whose texts are the sources and need no catalogue, comes first.
inline constexpr std::array<Language, 26> Languages{{
    {"en", "English"},           {"ca", "Català"},       {"cs", "Čeština"},           {"da", "Dansk"},
    {"de", "Deutsch"},           {"el", "Ελληνικά"},     {"es", "Español"},           {"fi", "Suomi"},
    {"fr", "Français"},          {"hu", "Magyar"},       {"it", "Italiano"},          {"ja", "日本語"},
    {"ko", "한국어"},            {"nb", "Norsk bokmål"}, {"nl", "Nederlands"},        {"pl", "Polski"},
    {"pt", "Português"},         {"pt_BR", "Português (Brasil)"},                     {"ro", "Română"},
    {"ru", "Русский"},           {"sk", "Slovenčina"},   {"sv", "Svenska"},           {"tr", "Türkçe"},
    {"uk", "Українська"},        {"zh_CN", "简体中文"},  {"zh_TW", "繁體中文"},
}};

// The made-up language whose every text is longer and accented, for checking that all goes through here.
inline constexpr std::string_view Pseudolanguage = "pseudo";

// Whether the game has this language (a code of the table, or the pseudo-language).
bool isLanguage(std::string_view code);

// The catalogue to load for a saved choice (a code from the table, or "" for the desktop's), given the
// environment as gettext reads it: a C or POSIX locale means English whatever LANGUAGE says, otherwise the
// first of LANGUAGE's list, then the messages locale, that the game has. "en" for English.
std::string chooseLanguage(std::string_view choice, std::string_view language, std::string_view lcAll,
                           std::string_view lcMessages, std::string_view lang);
// The same from the process's own environment.
std::string chooseLanguage(std::string_view choice);

// Where the catalogues lie: $GYRELL_TRANSLATIONS_DIR if set, else beside the program in the build tree, else
// where the installation put them.
QString translationsDir();

// The game's catalogue and Qt's own for one language, and the plain C++ rooms' translator with them.
class Translations {
public:
    Translations();
    ~Translations();
    // Loads a language's catalogues ("en" unloads them); installs them in the application when it exists,
    // which tells every widget that the language changed. False when the game's catalogue was not found.
    bool use(const std::string& code);
    // Installs what use() loaded before the application existed.
    void install();
    const std::string& code() const { return code_; }

private:
    std::string code_ = "en";
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};

// The program's one set of catalogues.
Translations& translations();

}  // namespace gyrell
