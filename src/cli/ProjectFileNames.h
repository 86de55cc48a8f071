// File names for the projects that `import --all` writes, one for each
// template of a table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zw::cli {

// The longest file name written, ".tpz" and any number included.
constexpr size_t kMaxProjectFileNameBytes = 100;

// A template name (UTF-8) made into a file name without folder or
// extension: letters of any script are kept; / \ : * ? " < > | and control
// characters become '_'; a Windows device name (CON, NUL, COM1, LPT1, ...)
// before the first dot gets '_' after it; an empty name becomes "_". Not cut.
std::string ProjectFileStem(std::string_view templateName);

// The file names ("NAME.tpz") for the templates, in order: each at most
// kMaxProjectFileNameBytes bytes, cut between characters; a name already
// given (letter case aside, since some file systems ignore it) gets
// " (2)", " (3)", ... before the extension.
std::vector<std::string> ProjectFileNames(const std::vector<std::string>& templateNames);

}  // namespace zw::cli
