// What importing a template from a table could not keep.
#pragma once

#include <string>
#include <vector>

namespace zw {

struct ImportLosses {
    // One line for the user per kind of data the project has no field for,
    // naming the table lines that held it; empty when nothing was lost.
    std::vector<std::string> lines;
    // The zones (0-based indexes into the imported template's Zones,
    // ascending) of skipped passage entries: entries whose other zone
    // number names no zone.
    std::vector<int> zonesLosingPassages;

    bool empty() const { return lines.empty(); }
};

}  // namespace zw
