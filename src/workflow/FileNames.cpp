/*
 * Helpers for the save dialogs: one appends an extension unless the file name already ends in it,
 * and the other decides whether an existing file may be overwritten, asking only when the dialog
 * did not.
 */
#include "workflow/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "workflow/Prompts.h"

namespace zw {

QString WithExtension(const QString& path, const QString& extension) {
    if (QFileInfo(path).fileName().endsWith(extension, Qt::CaseInsensitive))
        return path;
    return path + extension;
}

bool MayReplace(const SaveChoice& choice, const QString& path, Prompts& prompts) {
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        return true;
    // The dialog's agreement counts only for the exact name it returned, not for one with an
    // extension appended.
    if (choice.replaceConfirmed && path == choice.path)
        return true;
    return prompts.Confirm(QCoreApplication::translate("FileNames", "Файл %1 уже существует. Заменить его?")
                               .arg(QDir::toNativeSeparators(path))) == Prompts::Answer::Yes;
}

}  // namespace zw
