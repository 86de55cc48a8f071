#include "editor/ProgramIcon.h"

#include <QFile>

// The resources live in a static library, so their registration has to be
// pulled in by name before the first use.
static void InitIconResources() { Q_INIT_RESOURCE(zonewright); }

namespace zw {

namespace {

QString PngPath(int size) { return QStringLiteral(":/icons/zonewright-%1.png").arg(size); }

QByteArray Resource(const QString& path) {
    InitIconResources();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QIcon ProgramIcon() {
    InitIconResources();
    QIcon icon;
    for (int size : kProgramIconSizes) icon.addFile(PngPath(size), QSize(size, size));
    return icon;
}

QByteArray ProgramIconPng(int size) {
    for (int s : kProgramIconSizes)
        if (s == size) return Resource(PngPath(size));
    return {};
}

QByteArray ProgramIconSvg() { return Resource(QStringLiteral(":/icons/zonewright.svg")); }

}  // namespace zw
