// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the language and loading its catalogues; also the translator behind the plain C++ rooms' say().
#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <algorithm>
#include <cstdlib>

#include "say.h"

#ifndef GYRELL_TRANSLATIONS_FROM_PROGRAM
// Relative to the folder of the program, two levels up: from /usr/lib/gyrell it leads to
// /usr/share/locale. A build that installs elsewhere defines its own path.
#define GYRELL_TRANSLATIONS_FROM_PROGRAM "../../share/locale"
#endif

namespace gyrell {

namespace {

// The one catalogue say() reads; Qt's own texts never pass through say().
const QTranslator* spoken = nullptr;

// n picks the plural form in the catalogue. Without a catalogue, or when it lacks the text, the
// source text comes back, so the caller gets English and not an empty string.
std::string spokenText(const char* context, const char* source, const char* disambiguation, int n)
{
    // "%n" is left for say(), which knows the whole number.
    const QString text = spoken ? spoken->translate(context, source, disambiguation, n) : QString();
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

// "de_DE.UTF-8@euro" → "de_DE"; "zh-Hant-TW" → "zh_Hant_TW".
std::string bare(std::string_view locale)
{
    std::string out(locale.substr(0, locale.find_first_of(".@")));
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

// The game's catalogue for one locale name, "en" for English, "" when the game has none.
std::string catalogueFor(std::string_view locale)
{
    const std::string name = bare(locale);
    const std::string language = name.substr(0, name.find('_'));
    if (language.empty()) return {};
    if (language == "en") return "en";
    // The full name goes before the bare language, so "pt_BR" keeps its own catalogue, while
    // "de_AT" is not in the table and falls through to "de" at the end.
    if (isLanguage(name)) return name;
    if (language == "zh") {
        // The table has no plain "zh", so script or region decides: "zh_Hant_HK" gives "zh_TW",
        // "zh_SG" gives "zh_CN".
        const bool traditional = name.find("Hant") != std::string::npos || name.find("_TW") != std::string::npos ||
                                 name.find("_HK") != std::string::npos || name.find("_MO") != std::string::npos;
        return traditional ? "zh_TW" : "zh_CN";
    }
    if (language == "no" || language == "nn") return "nb";
    if (language == "pt") return name.find("_BR") != std::string::npos ? "pt_BR" : "pt";
    return isLanguage(language) ? language : std::string();
}

// An unset variable and an empty one look the same to the caller. The view points into the
// environment itself, so it holds only until that variable is changed.
std::string_view env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

// The match is exact: "pt_BR" is found, "pt-BR" is not, which is why locale names go through
// bare() first.
bool isLanguage(std::string_view code)
{
    return code == Pseudolanguage ||
           std::any_of(Languages.begin(), Languages.end(), [code](const Language& l) { return code == l.code; });
}

std::string chooseLanguage(std::string_view choice, std::string_view language, std::string_view lcAll,
                           std::string_view lcMessages, std::string_view lang)
{
    // A saved code that the table doesn't have counts as no choice, and the environment decides.
    if (!choice.empty() && isLanguage(choice)) return std::string(choice);
    const std::string_view messages = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    const std::string locale = bare(messages);
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    // With "eo:de" the first pass takes "eo", finds nothing and moves to 3; the second takes "de"
    // and returns. An empty list makes one pass over an empty name and ends.
    for (std::size_t from = 0; from <= language.size();) {
        const std::size_t colon = std::min(language.find(':', from), language.size());
        if (const std::string found = catalogueFor(language.substr(from, colon - from)); !found.empty()) return found;
        from = colon + 1;
    }
    const std::string found = catalogueFor(messages);
    return found.empty() ? "en" : found;
}

std::string chooseLanguage(std::string_view choice)
{
    return chooseLanguage(choice, env("LANGUAGE"), env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

QString translationsDir()
{
    // The tests' programs live elsewhere in the build tree than the game.
    if (const QString dir = qEnvironmentVariable("GYRELL_TRANSLATIONS_DIR"); !dir.isEmpty()) return dir;
    // Asks the system for the running program's path, which needs no application object: use() may
    // be called before there is one.
    const QFileInfo program(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    const QDir here = program.absoluteDir();
    if (QFileInfo(here.filePath(QStringLiteral("translations"))).isDir()) return here.filePath(QStringLiteral("translations"));
    return QDir::cleanPath(here.filePath(QStringLiteral(GYRELL_TRANSLATIONS_FROM_PROGRAM)));
}

Translations::Translations() = default;

Translations::~Translations()
{
    // The members are destroyed after this body, so say() must let go of the catalogue first.
    setTranslator(nullptr);
    spoken = nullptr;
}

bool Translations::use(const std::string& code)
{
    if (code == code_) return true;
    // Loaded into fresh objects, so that a failure leaves the present language untouched.
    auto game = std::make_unique<QTranslator>();
    auto qt = std::make_unique<QTranslator>();
    bool found = code == "en";
    if (!found) {
        const QString dir = translationsDir();
        const QString name = QString::fromStdString(code);
        // Installed as locale/<code>/LC_MESSAGES/gyrell.qm; in the build tree all lie in one folder.
        found = game->load(QStringLiteral("%1/%2/LC_MESSAGES/gyrell.qm").arg(dir, name)) ||
                game->load(QStringLiteral("%1/gyrell_%2.qm").arg(dir, name));
        // Qt's own catalogue may be missing without failing the call; an empty one is dropped
        // below.
        if (found) (void)qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    if (!found) return false;
    if (QCoreApplication::instance()) {
        if (game_) QCoreApplication::removeTranslator(game_.get());
        if (qt_) QCoreApplication::removeTranslator(qt_.get());
    }
    // Taken before the move below, which leaves game null; the catalogue itself stays at the same
    // address in game_. The old one is destroyed by that assignment, so spoken has to leave it by
    // then.
    spoken = code == "en" ? nullptr : game.get();
    setTranslator(code == "en" ? nullptr : &spokenText);
    game_ = code == "en" ? nullptr : std::move(game);
    qt_ = code == "en" || qt->isEmpty() ? nullptr : std::move(qt);
    code_ = code;
    // Removing or installing a catalogue tells every widget.
    install();
    return true;
}

Translations& translations()
{
    static Translations the;
    return the;
}

void Translations::install()
{
    if (!QCoreApplication::instance()) return;
    // Qt searches the translator installed last first, so the game's texts go before Qt's.
    if (qt_) QCoreApplication::installTranslator(qt_.get());
    if (game_) QCoreApplication::installTranslator(game_.get());
}

}  // namespace gyrell
