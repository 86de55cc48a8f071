#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cli/Commands.h"
#include "i18n/Language.h"
#include "project/LocalPath.h"
#include "render/QuietMessages.h"

int main(int argc, char** argv) {
    // Only drawing needs fonts and so a graphical application object; it
    // runs without a display unless the caller chose a platform.
    const bool render = argc > 1 && (QByteArray(argv[1]) == "render" || QByteArray(argv[1]) == "sheet" ||
                                     QByteArray(argv[1]) == "export");
    std::unique_ptr<QCoreApplication> app;
    if (render) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        zw::QuietRuntimeDirWarning();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The tool speaks the language the locale chooses, Qt's own messages
    // (the command-line parser's) included.
    zw::InstallTranslations(*app, zw::ChooseLanguage(zw::CurrentLocaleEnvironment()));
    // File names as the bytes the system gave, whatever their encoding
    // (Qt's own list reads bytes that are not UTF-8 as U+FFFD).
    const QStringList args = zw::LocalArguments(argc, argv);
    return zw::cli::RunCli(args, {std::cout, std::cerr});
}
