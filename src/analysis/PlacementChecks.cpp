// empty-treasure and overlap: zones without treasure and zones too close on
// the grid.
#include <algorithm>
#include <numeric>
#include <unordered_map>

#include <QtGlobal>

#include "analysis/Checks.h"
#include "analysis/Text.h"
#include "model/Ranges.h"

namespace zw::analysis {

namespace {

// A group that can hold nothing: no density, or no value above zero.
bool EmptyGroup(const TTreasure& g) { return g.Density <= 0 || g.High <= 0; }

int Root(std::vector<int>& parent, int x) {
    while (parent[static_cast<size_t>(x)] != x)
        x = parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
    return x;
}

void Join(std::vector<int>& parent, int a, int b) {
    a = Root(parent, a);
    b = Root(parent, b);
    if (a != b)
        parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
}

uint64_t NodeKey(int64_t x, int64_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

}  // namespace

void CheckEmptyTreasure(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        const TZone& z = t.Zones[i];
        if (EffectiveZoneKind(z.ZoneKind) == 0 || !std::all_of(z.Treasure.begin(), z.Treasure.end(), EmptyGroup))
            continue;
        const std::string zone = std::to_string(i + 1);
        out.push_back(Make(Tr(QT_TRANSLATE_NOOP("Analysis", "В локации %1 нет сокровищ: все три группы пусты"), {zone}),
                           {{"zone", zone}}, {static_cast<int>(i)}));
    }
}

// Zones on the same node or on touching nodes (both coordinates at most 1
// apart), which placing a zone on the canvas refuses. Zones linked by such
// closeness, directly or through others, make one finding.
void CheckOverlap(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    const auto n = static_cast<int>(t.Zones.size());
    std::unordered_map<uint64_t, int> node;  // node -> its first zone
    node.reserve(t.Zones.size());
    std::vector<int> parent(t.Zones.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n; ++i) {
        const TZone& z = t.Zones[static_cast<size_t>(i)];
        const auto [it, fresh] = node.try_emplace(NodeKey(z.GridX, z.GridY), i);
        if (!fresh)
            Join(parent, it->second, i);
    }
    for (const auto& [key, first] : node) {
        const TZone& z = t.Zones[static_cast<size_t>(first)];
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const int64_t x = int64_t{z.GridX} + dx, y = int64_t{z.GridY} + dy;
                if ((dx == 0 && dy == 0) || x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX)
                    continue;
                if (const auto it = node.find(NodeKey(x, y)); it != node.end())
                    Join(parent, first, it->second);
            }
    }
    std::vector<std::vector<int>> groups(t.Zones.size());
    for (int i = 0; i < n; ++i)
        groups[static_cast<size_t>(Root(parent, i))].push_back(i);
    for (std::vector<int>& group : groups)
        if (group.size() > 1) {
            const std::string zones = NumberList(group);
            out.push_back(
                Make(Tr(QT_TRANSLATE_NOOP("Analysis", "Локации %1 стоят на одном узле сетки или на соседних узлах"),
                        {zones}),
                     {{"zones", zones}}, std::move(group)));
        }
}

}  // namespace zw::analysis
