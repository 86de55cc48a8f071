#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    // Only drawing needs fonts and so a graphical application object; it
    // runs without a display unless the caller chose a platform.
    const bool render = argc > 1 && QByteArray(argv[1]) == "render";
    std::unique_ptr<QCoreApplication> app;
    if (render) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return zw::cli::RunCli(args, {std::cout, std::cerr});
}
