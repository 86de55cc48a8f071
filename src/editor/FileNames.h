// File names chosen in the save dialogs.
#pragma once

#include <QString>

namespace zw {

// `path` with `extension` (".tpz", ".txt") appended unless its file name
// already ends in that extension, in any letter case: "a.TPZ" stays,
// "a.old" becomes "a.old.tpz", "a" becomes "a.tpz".
QString WithExtension(const QString& path, const QString& extension);

}  // namespace zw
