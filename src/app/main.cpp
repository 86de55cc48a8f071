// The editor: the main window first (its creation opens the project named on
// the command line), then the four dialogs, then the event loop.
#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "desktop/FileAssociation.h"
#include "dialogs/QtPrompts.h"
#include "editor/AppSetup.h"
#include "editor/MainWindow.h"
#include "editor/WidgetDialogHost.h"
#include "i18n/Language.h"
#include "i18n/Translate.h"
#include "project/DataFiles.h"
#include "project/LocalPath.h"
#include "render/QuietMessages.h"
#include "workflow/ProjectCommands.h"

namespace {

const char* const kUsage =
    QT_TRANSLATE_NOOP("zonewright",
                      "использование: zonewright [ПРОЕКТ.tpz]\n"
                      "\n"
                      "Запускает редактор шаблонов и открывает ПРОЕКТ.tpz, если он указан.\n"
                      "Проект, имя которого начинается с «-», указывается как ./ИМЯ или после --.\n"
                      "\n"
                      "параметры:\n"
                      "  -h, --help              показать эту справку и выйти\n"
                      "  --version               показать название и версию и выйти\n"
                      "  --no-file-association   не делать редактор программой для файлов .tpz\n"
                      "                          (так же при ZONEWRIGHT_NO_FILE_ASSOCIATION=1)\n");

// The help file the help button opens, or where it should be.
// Needs the application object, for the program's folder.
void PrintHelpFile() {
    const QString path =
        zw::FindDataFile(QCoreApplication::applicationDirPath(), zw::HelpFileName(zw::InterfaceLanguage()));
    const QString shown = QDir::toNativeSeparators(path);
    const QString line =
        QFileInfo(path).isFile()
            ? QCoreApplication::translate("zonewright", "\nфайл справки: %1\n").arg(shown)
            : QCoreApplication::translate("zonewright", "\nфайл справки: отсутствует (%1)\n").arg(shown);
    std::fputs(line.toLocal8Bit().constData(), stdout);
}

// The options the editor knows, in one list; everything else that starts
// with "-" (before a "--") is a usage error. The arguments left are files:
// the first one names the project to open.
struct StartOptions {
    bool help = false;
    bool version = false;
    // Whether the start makes the editor the user's program for .tpz files:
    // not when run from a build folder or a script that says so.
    bool fileAssociation = true;
    QStringList files;
    QString error;  // the parser's message for a wrong command line
};

StartOptions ParseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption noFileAssociation(QStringLiteral("no-file-association"));
    parser.addOptions({help, version, noFileAssociation});
    StartOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.fileAssociation = !parser.isSet(noFileAssociation) &&
                              qEnvironmentVariable("ZONEWRIGHT_NO_FILE_ASSOCIATION") != QStringLiteral("1");
    options.files = parser.positionalArguments();
    return options;
}

QStringList RawArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// --help, --version and a wrong command line are answered before any
// window (or the graphical application object) exists, so they work
// without a display. Returns -1 to go on and start the editor with `start`.
int AnswerCommandLine(int argc, char** argv, StartOptions& start) {
    const StartOptions options = ParseStartOptions(RawArguments(argc, argv));
    if (options.error.isEmpty() && !options.help && !options.version) {
        start = options;
        return -1;
    }
    if (options.error.isEmpty() && options.version && !options.help) {
        std::printf("zonewright %s\n", ZW_VERSION);
        return 0;
    }
    // A core application object is enough for the translations (Qt's own
    // included, for the parser's message) and the program's folder, and
    // needs no display.
    QCoreApplication core(argc, argv);
    zw::InstallTranslations(core, zw::ChooseLanguage(zw::CurrentLocaleEnvironment()));
    const QString usage = QCoreApplication::translate("zonewright", kUsage);
    if (!options.error.isEmpty()) {
        // Parsed again for the message in the interface's language.
        const QString message = ParseStartOptions(QCoreApplication::arguments()).error;
        const QString text = QStringLiteral("zonewright: %1\n%2\n").arg(message, usage.section(u'\n', 0, 0));
        std::fputs(text.toUtf8().constData(), stderr);
        return 2;
    }
    std::fputs(usage.toUtf8().constData(), stdout);
    PrintHelpFile();
    return 0;
}

// A file name whose bytes are not UTF-8 would reach the window as another
// name (Qt reads those bytes as U+FFFD), so it is refused before any window
// opens, with exit code 3 as the command-line tool refuses a file.
int RefuseUnrepresentableNames(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (zw::IsUtf8(argv[i]))
            continue;
        const std::string shown = QString::fromUtf8(argv[i]).toStdString();
        QCoreApplication core(argc, argv);
        zw::InstallTranslations(core, zw::ChooseLanguage(zw::CurrentLocaleEnvironment()));
        const std::string line =
            "zonewright: " + zw::WithArgs(zw::translate("FileIo", zw::kUnrepresentableName), {shown}) + "\n";
        std::fputs(line.c_str(), stderr);
        return 3;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    StartOptions start;
    if (const int answered = AnswerCommandLine(argc, argv, start); answered >= 0)
        return answered;
    if (const int refused = RefuseUnrepresentableNames(argc, argv); refused >= 0)
        return refused;

    zw::QuietRuntimeDirWarning();
    QApplication app(argc, argv);
    zw::SetUpApplication(app);

    zw::QtPrompts prompts(nullptr);
    const auto association = zw::PlatformFileAssociation();

    zw::MainWindowEnvironment env;
    env.prompts = &prompts;
    env.association = start.fileAssociation ? association.get() : nullptr;
    env.programPath = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    env.arguments = start.files;

    zw::MainWindow form(env);
    prompts.SetParent(&form);
    zw::WidgetDialogHost dialogs(&prompts, &form);
    form.SetDialogHost(&dialogs);

    form.show();
    return app.exec();
}
