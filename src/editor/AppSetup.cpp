#include "editor/AppSetup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "editor/ProgramIcon.h"

namespace zw {

namespace {

const char* const kTranslatorName = "zonewright-qtbase-ru";

}  // namespace

bool InstallQtTranslation(QCoreApplication& app) {
    if (app.findChild<QTranslator*>(QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QString::fromLatin1(kTranslatorName));
    const QStringList folders = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
    };
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

void SetUpApplication(QApplication& app) {
    // Without the translation Qt's own buttons stay English; nothing else
    // depends on it, so the editor starts either way.
    InstallQtTranslation(app);
    QApplication::setWindowIcon(ProgramIcon());
    QCoreApplication::setApplicationVersion(QStringLiteral(ZW_VERSION));
    // Ties the windows to the desktop entry written by the file association.
    QGuiApplication::setDesktopFileName(QStringLiteral("zonewright"));
}

}  // namespace zw
