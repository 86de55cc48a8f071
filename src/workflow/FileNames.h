// File names chosen in the save dialogs.
#pragma once

#include <QString>

namespace zw {

class Prompts;
struct SaveChoice;

// `path` with `extension` (".tpz", ".txt") appended unless its file name
// already ends in that extension, in any letter case: "a.TPZ" stays,
// "a.old" becomes "a.old.tpz", "a" becomes "a.tpz".
QString WithExtension(const QString& path, const QString& extension);

// Whether the file `path`, the final name formed from `choice`, may be
// written: yes when no such file exists or the dialog already asked about
// this exact name; otherwise the user is asked "Файл %1 уже существует.
// Заменить его?" and No keeps the file. A folder is not asked about (the
// write then says why it failed).
bool MayReplace(const SaveChoice& choice, const QString& path, Prompts& prompts);

}  // namespace zw
