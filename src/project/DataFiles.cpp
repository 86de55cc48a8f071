/*
 * Builds the two lookup paths for a shipped data file and picks one, preferring an existing file,
 * then a path whose folder exists.
 */
#include "project/DataFiles.h"

#include <QDir>
#include <QFileInfo>

namespace zw {

QStringList DataFileCandidates(const QString& programDir, const QString& name) {
    const QDir dir(programDir);
    // cleanPath resolves the "..": with programDir "/usr/bin" and name "header.txt", the second
    // candidate is "/usr/share/zonewright/header.txt".
    return {QDir::cleanPath(dir.filePath(name)),
            QDir::cleanPath(dir.filePath(QString::fromLatin1(kInstalledDataFolder) + u'/' + name))};
}

QString FindDataFile(const QString& programDir, const QString& name) {
    const QStringList candidates = DataFileCandidates(programDir, name);
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile())
            return path;
    const QString installed = candidates.last();
    // An installed data folder that exists wins over the program folder even though the file is
    // missing from both.
    return QFileInfo(QFileInfo(installed).absolutePath()).isDir() ? installed : candidates.first();
}

}  // namespace zw
