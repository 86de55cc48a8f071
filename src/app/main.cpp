// The editor: the main window first (its creation opens the project named on
// the command line), then the four dialogs, then the event loop.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "dialogs/Prompts.h"
#include "editor/AppSetup.h"
#include "editor/FileAssociation.h"
#include "editor/MainWindow.h"
#include "editor/ProjectCommands.h"
#include "editor/WidgetDialogHost.h"
#include "i18n/Language.h"
#include "i18n/Translate.h"
#include "project/DataFiles.h"
#include "project/LocalPath.h"

namespace {

const char* const kUsage = QT_TRANSLATE_NOOP("zonewright",
                                             "использование: zonewright [ПРОЕКТ.tpz]\n"
                                             "\n"
                                             "Запускает редактор шаблонов и открывает ПРОЕКТ.tpz, если он указан.\n"
                                             "Проект, имя которого начинается с «-», открывается как ./ИМЯ.\n"
                                             "\n"
                                             "параметры:\n"
                                             "  -h, --help   показать эту справку и выйти\n"
                                             "  --version    показать название и версию и выйти\n");

// The help file the help button opens, or where it should be.
// Needs the application object, for the program's folder.
void PrintHelpFile() {
    const QString path = zw::FindDataFile(QCoreApplication::applicationDirPath(), QString::fromUtf8(zw::kHelpFileName));
    const QString shown = QDir::toNativeSeparators(path);
    const QString line =
        QFileInfo(path).isFile()
            ? QCoreApplication::translate("zonewright", "\nфайл справки: %1\n").arg(shown)
            : QCoreApplication::translate("zonewright", "\nфайл справки: отсутствует (%1)\n").arg(shown);
    std::fputs(line.toLocal8Bit().constData(), stdout);
}

// --help and --version as the first argument are answered before any window
// (or the application object) exists, so they work without a display.
// Any other first argument names the project. Returns -1 to go on.
int AnswerInformationOption(int argc, char** argv) {
    if (argc < 2)
        return -1;
    const char* first = argv[1];
    if (std::strcmp(first, "--version") == 0) {
        std::printf("zonewright %s\n", ZW_VERSION);
        return 0;
    }
    if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0) {
        // A core application object is enough for the translation and the
        // program's folder, and needs no display.
        QCoreApplication core(argc, argv);
        zw::InstallTranslations(core, zw::ChooseLanguage(zw::CurrentLocaleEnvironment()));
        std::fputs(QCoreApplication::translate("zonewright", kUsage).toUtf8().constData(), stdout);
        PrintHelpFile();
        return 0;
    }
    return -1;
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
    if (const int answered = AnswerInformationOption(argc, argv); answered >= 0)
        return answered;
    if (const int refused = RefuseUnrepresentableNames(argc, argv); refused >= 0)
        return refused;

    QApplication app(argc, argv);
    zw::SetUpApplication(app);

    zw::QtPrompts prompts(nullptr);
    const auto association = zw::PlatformFileAssociation();

    zw::MainWindowEnvironment env;
    env.prompts = &prompts;
    env.association = association.get();
    env.programPath = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    env.arguments = QCoreApplication::arguments().mid(1);

    zw::TForm1 form(env);
    prompts.SetParent(&form);
    zw::WidgetDialogHost dialogs(&prompts, &form);
    form.SetDialogHost(&dialogs);

    form.show();
    return app.exec();
}
