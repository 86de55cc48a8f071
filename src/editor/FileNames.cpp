/*
 * Appends an extension unless the file name itself, ignoring its folders and letter case, already
 * ends in it.
 */
#include "editor/FileNames.h"

#include <QFileInfo>

namespace zw {

QString WithExtension(const QString& path, const QString& extension) {
    if (QFileInfo(path).fileName().endsWith(extension, Qt::CaseInsensitive))
        return path;
    return path + extension;
}

}  // namespace zw
