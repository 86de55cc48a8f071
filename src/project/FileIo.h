// Whole-file reading and all-or-nothing writing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

// Paths are UTF-8. On failure `error` names the file and the reason. A file
// (or device) holding more than maxBytes is refused without reading it all.
bool ReadWholeFile(const std::string& path, std::string& data, std::string& error,
                   size_t maxBytes = SIZE_MAX);
// Writes to a temporary file beside the target and renames it over the
// target, so a failed write leaves any old file untouched.
bool WriteWholeFile(const std::string& path, std::string_view data, std::string& error);

}  // namespace zw
