// Template tables made for the benchmarks.
#pragma once

#include <string>

#include "model/Template.h"
#include "table/TableFile.h"

namespace zw::bench {

// A table of `count` templates of `zones` zones in a chain, each named
// "T<k>" and otherwise the same rows (compiled once: compiling each into the
// growing table would check the whole table every time).
inline std::string TemplatesTable(int count, int zones) {
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = 0;
    for (int i = 0; i < zones; ++i) {
        TZone z = DefaultZone;
        z.ZoneKind = i < 2 ? 0 : 1;
        z.Owner = i < 2 ? i + 1 : 0;
        t.Zones.push_back(z);
        if (i > 0) {
            TConnection c = DefaultConnection;
            c.ZoneA = i - 1;
            c.ZoneB = i;
            t.Connections.push_back(c);
        }
    }
    std::string one = "h\r\n";
    (void)CompileIntoTable(one, t, "X");
    const std::string rows = one.substr(4);  // after "h\r\n" and the name
    std::string table = "header\t\t\t\r\n";
    table.reserve(table.size() + static_cast<size_t>(count) * (rows.size() + 8));
    for (int k = 0; k < count; ++k) {
        table += 'T';
        table += std::to_string(k + 1);
        table += rows;
    }
    return table;
}

}  // namespace zw::bench
