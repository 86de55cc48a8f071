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
#include "project/DataFiles.h"

namespace {

const char kUsage[] =
    "usage: zonewright [PROJECT.tpz]\n"
    "\n"
    "Starts the template editor and opens PROJECT.tpz when it is given.\n"
    "A project whose name starts with \"-\" is opened as ./NAME.\n"
    "\n"
    "options:\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the name and version and exit\n";

// The help file the help button opens, or where it should be.
void PrintHelpFile(int argc, char** argv) {
    QCoreApplication core(argc, argv);  // for the program's folder; no display needed
    const QString path = zw::FindDataFile(QCoreApplication::applicationDirPath(), QString::fromUtf8(zw::kHelpFileName));
    const QByteArray shown = QDir::toNativeSeparators(path).toLocal8Bit();
    if (QFileInfo(path).isFile())
        std::printf("\nhelp file: %s\n", shown.constData());
    else
        std::printf("\nhelp file: missing (%s)\n", shown.constData());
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
        std::fputs(kUsage, stdout);
        PrintHelpFile(argc, argv);
        return 0;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int answered = AnswerInformationOption(argc, argv); answered >= 0)
        return answered;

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
