// How large a template may be. Project files and tables are read from
// anywhere, so both readers refuse, before allocating anything for them,
// templates far beyond any real one (real templates have a few hundred zones
// and connections at most). The layout keeps an n x n link matrix, and a
// connection of 8 passages becomes 8 table rows, so these caps also bound
// the time and memory of laying out and compiling.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zw {

constexpr int64_t kMaxTemplateZones = 10000;
constexpr int64_t kMaxTemplateConnections = 20000;

// The longest template name a project may hold, in UTF-8 bytes: a table's
// name cell holds at most 1024 Windows-1251 bytes, and this leaves room for
// any such name and for names in other scripts.
constexpr size_t kMaxProjectNameBytes = 4096;

}  // namespace zw
