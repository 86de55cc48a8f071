// The editor: the main window first (its creation opens the project named on
// the command line), then the four dialogs, then the event loop.
#include <QApplication>
#include <QDir>

#include "dialogs/Prompts.h"
#include "editor/FileAssociation.h"
#include "editor/MainWindow.h"
#include "editor/WidgetDialogHost.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Ties the windows to the desktop entry written by the file association.
    QGuiApplication::setDesktopFileName(QStringLiteral("zonewright"));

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
