// unreachable, isolated, self-connection and duplicate-connection: the
// shape of the graph of zones.
#include <algorithm>
#include <numeric>

#include <QtGlobal>

#include "analysis/Balance.h"
#include "analysis/Checks.h"
#include "analysis/Text.h"
#include "model/Ranges.h"

namespace zw::analysis {

namespace {

bool IsolatedZone(const ZoneGraph& g, size_t z) { return g.offset[z] == g.offset[z + 1]; }

// Zones no start zone reaches, one finding per group of zones joined to
// each other. A zone of a player's with the player's town is where that
// player starts too. Zones without any connection are reported as
// isolated, and a template without start zones has nothing to reach from.
void CheckReach(const TRmg& t, const ZoneGraph& g, std::vector<Finding>& out) {
    std::vector<int> starts;
    for (size_t z = 0; z < t.Zones.size(); ++z)
        if (EffectiveZoneKind(t.Zones[z].ZoneKind) == 0 || IsOwnedTownZone(t.Zones[z]))
            starts.push_back(static_cast<int>(z));
    if (starts.empty())
        return;
    std::vector<int> dist = HopDistances(g, starts);
    for (size_t z = 0; z < t.Zones.size(); ++z) {
        if (dist[z] >= 0 || IsolatedZone(g, z))
            continue;
        // Marks the whole group as seen (distance 0) while collecting it.
        std::vector<int> group = {static_cast<int>(z)};
        dist[z] = 0;
        for (size_t head = 0; head < group.size(); ++head) {
            const auto v = static_cast<size_t>(group[head]);
            for (int e = g.offset[v]; e < g.offset[v + 1]; ++e) {
                const int u = g.neighbour[static_cast<size_t>(e)];
                if (dist[static_cast<size_t>(u)] < 0) {
                    dist[static_cast<size_t>(u)] = 0;
                    group.push_back(u);
                }
            }
        }
        std::sort(group.begin(), group.end());
        const std::string zones = NumberList(group);
        out.push_back(
            Make(Tr(QT_TRANSLATE_NOOP("Analysis", "Ни из одной стартовой локации не попасть в локации: %1"), {zones}),
                 {{"zones", zones}}, std::move(group)));
    }
}

}  // namespace

void CheckUnreachable(const RuleInput& in, std::vector<Finding>& out) { CheckReach(in.t, in.graph, out); }

void CheckIsolated(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    const ZoneGraph& g = in.graph;
    // Ascending zone indexes whose passage entries the import skipped.
    const std::vector<int>& losingPassages = in.options.importLosses.zonesLosingPassages;
    for (size_t z = 0; z < t.Zones.size(); ++z)
        if (IsolatedZone(g, z)) {
            const std::string zone = std::to_string(z + 1);
            const bool byImport = std::binary_search(losingPassages.begin(), losingPassages.end(), static_cast<int>(z));
            out.push_back(Make(
                byImport
                    ? Tr(QT_TRANSLATE_NOOP("Analysis",
                                           "Локация %1 не соединена ни с одной другой локацией "
                                           "(переходы не перенесены при импорте, см. import-loss)"),
                         {zone})
                    : Tr(QT_TRANSLATE_NOOP("Analysis", "Локация %1 не соединена ни с одной другой локацией"), {zone}),
                {{"zone", zone}}, {static_cast<int>(z)}));
        }
}

void CheckSelfConnection(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    for (size_t k = 0; k < t.Connections.size(); ++k) {
        const TConnection& c = t.Connections[k];
        if (!HasValidEnds(t, c) || c.ZoneA != c.ZoneB)
            continue;
        const std::string connection = std::to_string(k + 1), zone = std::to_string(int64_t{c.ZoneA} + 1);
        out.push_back(
            Make(Tr(QT_TRANSLATE_NOOP("Analysis", "Переход %1 соединяет локацию %2 с ней самой"), {connection, zone}),
                 {{"connection", connection}, {"zone", zone}}, {c.ZoneA}, {static_cast<int>(k)}));
    }
}

// Connections between the same two zones, in either direction; a
// connection of a zone with itself is self-connection's instead.
void CheckDuplicateConnection(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    std::vector<int> order;
    for (size_t k = 0; k < t.Connections.size(); ++k)
        if (HasValidEnds(t, t.Connections[k]) && t.Connections[k].ZoneA != t.Connections[k].ZoneB)
            order.push_back(static_cast<int>(k));
    const auto ends = [&](int k) {
        const TConnection& c = t.Connections[static_cast<size_t>(k)];
        return std::pair{std::min(c.ZoneA, c.ZoneB), std::max(c.ZoneA, c.ZoneB)};
    };
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return ends(x) < ends(y); });
    std::vector<Finding> duplicates;
    for (size_t i = 0; i < order.size();) {
        size_t j = i + 1;
        while (j < order.size() && ends(order[j]) == ends(order[i]))
            ++j;
        if (j - i > 1) {
            std::vector<int> connections(order.begin() + static_cast<std::ptrdiff_t>(i),
                                         order.begin() + static_cast<std::ptrdiff_t>(j));
            const auto [a, b] = ends(order[i]);
            const std::string za = std::to_string(a + 1), zb = std::to_string(b + 1);
            const std::string list = NumberList(connections);
            duplicates.push_back(
                Make(Tr(QT_TRANSLATE_NOOP("Analysis", "Локации %1 и %2 соединены несколькими переходами: %3"),
                        {za, zb, list}),
                     {{"zoneA", za}, {"zoneB", zb}, {"connections", list}}, {a, b}, std::move(connections)));
        }
        i = j;
    }
    // In the order of their first connection.
    std::stable_sort(duplicates.begin(), duplicates.end(),
                     [](const Finding& x, const Finding& y) { return x.connections.front() < y.connections.front(); });
    for (Finding& f : duplicates)
        out.push_back(std::move(f));
}

}  // namespace zw::analysis
