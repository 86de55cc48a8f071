#include "editor/AppSetup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

// The embedded icons (resources/zonewright.qrc) live in a static library, so
// their registration has to be pulled in by name.
static void InitIconResources() { Q_INIT_RESOURCE(zonewright); }

namespace zw {

namespace {

const char* const kTranslatorName = "zonewright-qtbase-ru";
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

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

QIcon ProgramIcon() {
    InitIconResources();
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/zonewright-%1.png").arg(size), QSize(size, size));
    return icon;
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
