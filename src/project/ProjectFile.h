// The .tpz project file: "TMPLv099" followed by one zlib stream (level 9)
// holding the name, the header and player blocks, and the zone and
// connection records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Result.h"
#include "model/Template.h"

namespace zw {

extern const char* const kProjectLoadFailedMessage;  // "Не удалось загрузить файл шаблона!"

// The largest file that can hold a readable project (its payload is capped at
// 64 MB); anything bigger is refused before it is read into memory.
constexpr size_t kMaxProjectFileSize = size_t{128} << 20;

// Parses the bytes of a whole project file into a complete template, or
// fails with a clear reason for the user. Never touches any document: the
// caller replaces its template only on success. A wrong signature gives
// exactly kProjectLoadFailedMessage.
Result<TRmg> ReadProject(std::string_view fileBytes);

// The bytes of a project file for t. Fails only when the name cannot be
// encoded or is longer than kMaxProjectNameBytes (model/Limits.h), which
// ReadProject refuses.
Result<std::string> WriteProject(const TRmg& t);

// File-level helpers: read the whole file / write it whole or not at all.
Result<TRmg> LoadProjectFile(const std::string& path);
Result<> SaveProjectFile(const std::string& path, const TRmg& t);

}  // namespace zw
