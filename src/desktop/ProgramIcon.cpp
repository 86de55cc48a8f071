/*
 * Serves the embedded icon bytes from Qt resources: one PNG per size in kProgramIconSizes, stored
 * as :/icons/<name>-<size>.png, plus one SVG per icon. Sizes outside the list give empty bytes
 * without opening anything, and a resource that cannot be opened also reads as empty.
 */
#include "desktop/ProgramIcon.h"

#include <QFile>

// The resources live in a static library, so their registration has to be
// pulled in by name before the first use.
static void InitIconResources() { Q_INIT_RESOURCE(zonewright); }

namespace zw {

namespace {

// For example, size 48 with the default name gives ":/icons/zonewright-48.png".
QString PngPath(int size, const char* name = "zonewright") {
    return QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(size);
}

constexpr const char* kProjectFileIcon = "application-x-zonewright-project";

bool IsIconSize(int size) {
    for (int s : kProgramIconSizes)
        if (s == size)
            return true;
    return false;
}

QByteArray Resource(const QString& path) {
    InitIconResources();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QIcon ProgramIcon() {
    InitIconResources();
    QIcon icon;
    // Each size is added as its own file, so QIcon can choose the closest one for each use.
    for (int size : kProgramIconSizes)
        icon.addFile(PngPath(size), QSize(size, size));
    return icon;
}

QByteArray ProgramIconPng(int size) { return IsIconSize(size) ? Resource(PngPath(size)) : QByteArray(); }

QByteArray ProgramIconSvg() { return Resource(QStringLiteral(":/icons/zonewright.svg")); }

QByteArray ProjectFileIconPng(int size) {
    return IsIconSize(size) ? Resource(PngPath(size, kProjectFileIcon)) : QByteArray();
}

QByteArray ProjectFileIconSvg() {
    return Resource(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kProjectFileIcon)));
}

}  // namespace zw
