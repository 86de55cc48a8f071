/*
 * Chooses the interface language from the locale variables and swaps Qt translators on the
 * application object. Translators are found again by object name among the application's direct
 * children, so InstallTranslations first removes both named translators and then installs at most
 * one, and InterfaceLanguage reports English exactly while the program's translator is present.
 * Every InstallTranslations call, on whichever path it returns, ends by telling translate() to
 * drop its cached texts.
 */
#include "i18n/Language.h"

#include "i18n/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

namespace zw {

namespace {

// The object names of the translators this module installs, so a later
// call finds and replaces them.
const char* const kProgramTranslator = "zonewright-translation";
const char* const kQtTranslator = "zonewright-qtbase-ru";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

void Remove(QCoreApplication& app, const char* name) {
    if (auto* t = app.findChild<QTranslator*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

bool Install(QCoreApplication& app, const char* name, const QString& file, const QStringList& folders) {
    // Parented to the application so that findChild can locate it later by its name; folders are
    // tried in order and the first that loads the file wins, otherwise the translator is deleted
    // here.
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QString::fromLatin1(name));
    for (const QString& folder : folders) {
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

}  // namespace

Language ChooseLanguage(const LocaleEnvironment& env) {
    std::string locale;
    // Only the first entry of LANGUAGE counts: "en_GB:ru" gives "en_GB", while ":ru" gives an
    // empty entry, so the other variables decide.
    if (!env.language.empty())
        locale = env.language.substr(0, env.language.find(':'));
    for (const std::string* v : {&env.lcAll, &env.lcMessages, &env.lang}) {
        if (!locale.empty())
            break;
        locale = *v;
    }
    // Only the first two letters are compared, so "en", "en_US.UTF-8" and "enx" all choose
    // English, while "C", "ru_RU" or an empty value fall through to Russian.
    if (locale.size() >= 2 && locale[0] == 'e' && locale[1] == 'n')
        return Language::English;
    return Language::Russian;
}

LocaleEnvironment CurrentLocaleEnvironment() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

bool InstallTranslations(QCoreApplication& app, Language language) {
    struct Changed {
        // The destructor runs on every return path, so cached texts are dropped even when no
        // translation file was found.
        ~Changed() { TranslationsChanged(); }
    } changed;
    Remove(app, kProgramTranslator);
    Remove(app, kQtTranslator);
    if (language == Language::English)
        return Install(app, kProgramTranslator, QStringLiteral("zonewright_en"), {QStringLiteral(":/translations")});
    // Qt's own texts (message box buttons, file dialogs, command-line
    // errors) from Qt's translations folder, or from "translations" beside
    // the program when it ships its own.
    return Install(app, kQtTranslator, QStringLiteral("qtbase_ru"),
                   {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                    QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))});
}

Language InterfaceLanguage() {
    const QCoreApplication* app = QCoreApplication::instance();
    const bool english =
        app && app->findChild<QTranslator*>(QString::fromLatin1(kProgramTranslator), Qt::FindDirectChildrenOnly);
    return english ? Language::English : Language::Russian;
}

}  // namespace zw
