#include "editor/AppSetup.h"

#include <QApplication>
#include <QIcon>

#include "desktop/ProgramIcon.h"
#include "i18n/Language.h"

namespace zw {

void SetUpApplication(QApplication& app) {
    // Without a translation the texts stay in their source language (Qt's
    // English, the program's Russian); nothing else depends on it, so the
    // editor starts either way.
    InstallTranslations(app, ChooseLanguage(CurrentLocaleEnvironment()));
    QApplication::setWindowIcon(ProgramIcon());
    QCoreApplication::setApplicationVersion(QStringLiteral(ZW_VERSION));
    // Ties the windows to the desktop entry written by the file association.
    QGuiApplication::setDesktopFileName(QStringLiteral("zonewright"));
}

}  // namespace zw
