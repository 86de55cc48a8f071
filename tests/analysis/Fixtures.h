// Small templates for the analysis tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/Analyse.h"
#include "model/Template.h"

namespace zw::test {

// A start zone of `player` with one town of its own.
inline TZone Start(int player, int x, int y) {
    TZone z = DefaultZone;
    z.ZoneKind = 0;
    z.Owner = player;
    z.TownMode = 1;
    z.GridX = x;
    z.GridY = y;
    return z;
}

inline TZone Treasure(int x, int y) {
    TZone z = DefaultZone;
    z.GridX = x;
    z.GridY = y;
    return z;
}

inline TConnection Link(int a, int b, int guard = 6000) {
    TConnection c = DefaultConnection;
    c.ZoneA = a;
    c.ZoneB = b;
    c.Passages[0].GuardStrength = guard;
    return c;
}

// Players 1 and 2 (zones 1 and 2) both joined to a treasure zone (3)
// between them: nothing wrong with it, and the players are equivalent.
inline TRmg Duel() {
    TRmg t = DefaultTemplate;
    t.Zones = {Start(1, 0, 0), Start(2, 6, 0), Treasure(3, 0)};
    t.Connections = {Link(0, 2), Link(1, 2)};
    return t;
}

inline std::vector<std::string> Ids(const std::vector<Finding>& findings) {
    std::vector<std::string> ids;
    for (const Finding& f : findings)
        ids.push_back(f.id);
    return ids;
}

inline bool Has(const std::vector<Finding>& findings, const std::string& id) {
    return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) { return f.id == id; });
}

inline const Finding* First(const std::vector<Finding>& findings, const std::string& id) {
    for (const Finding& f : findings)
        if (f.id == id)
            return &f;
    return nullptr;
}

}  // namespace zw::test
