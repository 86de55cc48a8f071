// The language of the program's texts. Russian is the source language and
// the default; English comes from the translation built into the program.
// The choice follows the system's locale variables and is never stored.
#pragma once

#include <string>

class QCoreApplication;

namespace zw {

enum class Language { Russian, English };

// The locale variables the choice reads, as the environment holds them
// (empty when unset).
struct LocaleEnvironment {
    std::string language;    // LANGUAGE: a colon-separated list, first entry wins
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first that is not empty decides.
// English for "en*"; Russian for "ru*", "C", "POSIX", no locale at all and
// anything else.
Language ChooseLanguage(const LocaleEnvironment& env);

// The variables of this process.
LocaleEnvironment CurrentLocaleEnvironment();

// Installs the program's translation for `language` (none for Russian, whose
// texts are the sources) and Qt's own translation (qtbase_ru for Russian,
// none for English), replacing what an earlier call installed. Needs the
// application object. False when a translation it wanted was not found; the
// program then runs with Qt's or its own source texts.
bool InstallTranslations(QCoreApplication& app, Language language);

// The language the program's texts are shown in: English while the English
// translation InstallTranslations installed is in place, Russian otherwise
// (and without an application object).
Language InterfaceLanguage();

}  // namespace zw
