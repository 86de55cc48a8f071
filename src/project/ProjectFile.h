// The .tpz project file: "TMPLv099" followed by one zlib stream (level 9)
// holding the name, the header and player blocks, and the zone and
// connection records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Template.h"

namespace zw {

extern const char* const kProjectLoadFailedMessage;  // "Не удалось загрузить файл шаблона!"

// The largest file that can hold a readable project (its payload is capped at
// 64 MB); anything bigger is refused before it is read into memory.
constexpr size_t kMaxProjectFileSize = size_t{128} << 20;

struct ProjectReadResult {
    bool ok = false;
    TRmg tmpl;           // complete only when ok
    std::string error;   // a clear, user-facing reason when !ok
};

// Parses the bytes of a whole project file. Never touches any document: the
// caller replaces its template only when ok is true. A wrong signature gives
// exactly kProjectLoadFailedMessage.
ProjectReadResult ReadProject(std::string_view fileBytes);

// The bytes of a project file for t. Fails (returns false) only when the
// name cannot be encoded.
bool WriteProject(const TRmg& t, std::string& fileBytes, std::string& error);

// File-level helpers: read the whole file / write it whole or not at all.
ProjectReadResult LoadProjectFile(const std::string& path);
bool SaveProjectFile(const std::string& path, const TRmg& t, std::string& error);

}  // namespace zw
