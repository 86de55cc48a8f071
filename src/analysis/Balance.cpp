/*
 * Builds the balance report. Start zones and owned town zones are collected per player. Hop
 * distances from each player's bases split the zones into territories and contested zones, and the
 * territory figures are summed. A guard-cost search between each pair of players gives their
 * routes. Finally, the players that have a start zone are passed to the symmetry search.
 */
#include "analysis/Balance.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <utility>

#include "analysis/Text.h"
#include "analysis/ZoneGraph.h"
#include "model/Ranges.h"
#include "table/Compile.h"

namespace zw {

// Each group adds its mean value times its density; Low 100, High 300, Density 2 adds 400.
double TreasureValue(const TZone& z) {
    double value = 0;
    for (const TTreasure& g : z.Treasure)
        value += (static_cast<double>(g.Low) + static_cast<double>(g.High)) / 2 * static_cast<double>(g.Density);
    return value;
}

ZoneFigures FiguresOf(const TZone& z) {
    // Owner's towns without fort, with fort, neutral without, with fort.
    const std::array<int32_t, 4> towns = ZoneTownCounts(z);
    // Negative counts, which compiling leaves out, count as 0.
    const auto positive = [](int32_t v) { return int64_t{std::max(v, 0)}; };
    ZoneFigures f;
    f.zones = 1;
    f.size = z.Size;
    f.castles = positive(towns[1]) + positive(towns[3]);
    f.towns = positive(towns[0]) + positive(towns[2]);
    for (size_t r = 0; r < f.mines.size(); ++r)
        f.mines[r] = positive(z.Mines[r]);
    f.treasure = TreasureValue(z);
    return f;
}

void AddFigures(ZoneFigures& sum, const ZoneFigures& add) {
    sum.zones += add.zones;
    sum.size += add.size;
    sum.castles += add.castles;
    sum.towns += add.towns;
    for (size_t r = 0; r < sum.mines.size(); ++r)
        sum.mines[r] += add.mines[r];
    sum.treasure += add.treasure;
}

bool IsOwnedTownZone(const TZone& z) {
    const std::array<int32_t, 4> towns = ZoneTownCounts(z);
    // Kind 0 is a start zone, which is excluded here. Only the owner's towns, counts 0 and 1 of
    // ZoneTownCounts, make a zone owned.
    return EffectiveZoneKind(z.ZoneKind) != 0 && IsPlayer(z.Owner) && (towns[0] > 0 || towns[1] > 0);
}

std::string CountedZoneList(const std::vector<int>& zones) {
    const std::string count = std::to_string(zones.size());
    return zones.empty() ? count : count + " (" + analysis::NumberList(zones) + ")";
}

bool HasOwnedTownZones(const BalanceReport& b) {
    return std::any_of(b.players.begin(), b.players.end(),
                       [](const PlayerBalance& p) { return !p.ownedTownZones.empty(); });
}

namespace {

// The guard a route pays to cross connection c: its weakest passage.
struct Crossing {
    int64_t guard = 0;
    int borders = 0;  // 1 when the weakest passage is a border guard
    auto operator<=>(const Crossing&) const = default;
};

Crossing CrossingOf(const TConnection& c) {
    // Starts above any real passage, so the first passage always replaces it.
    Crossing best{std::numeric_limits<int64_t>::max(), 1};
    for (int k = 0; k < EffectivePassageCount(c); ++k) {
        const TPassage& p = c.Passages[static_cast<size_t>(k)];
        const int kind = EffectivePassageKind(p.PassageKind);
        // Kind 1 costs nothing and kind 2 marks a border guard; negative guards count as 0.
        // Comparison is by guard first, so at guard 100 a plain passage {100,0} beats a border
        // guard {100,1}.
        const Crossing here = kind == 1 ? Crossing{0, 0} : Crossing{std::max<int64_t>(p.GuardStrength, 0), kind == 2};
        best = std::min(best, here);
    }
    return best;
}

// Real costs are never negative, so -1 marks a zone that has not been reached.
constexpr Crossing kNoRoute{-1, 0};

// Smallest (guard total, border guards passed) from `sources` to the zones,
// until every zone marked in `wanted` (`count` of them) has its own.
std::vector<Crossing> CheapestRoutes(const ZoneGraph& g, const std::vector<Crossing>& crossing,
                                     const std::vector<int>& sources, const std::vector<char>& wanted, size_t count) {
    // A multi-source Dijkstra search with lazy deletion. Each zone is fixed at the first pop of
    // its cheapest entry, and later entries for it are skipped.
    const auto n = static_cast<size_t>(g.ZoneCount());
    std::vector<Crossing> best(n, kNoRoute);
    std::vector<Crossing> tentative(n, kNoRoute);
    using Item = std::pair<Crossing, int>;
    std::vector<Item> heap;
    heap.reserve(g.neighbour.size() + sources.size());
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open(std::greater<Item>(), std::move(heap));
    for (int s : sources) {
        tentative[static_cast<size_t>(s)] = Crossing{0, 0};
        open.push({Crossing{0, 0}, s});
    }
    // Stops once every wanted zone is fixed; zones not fixed by then, needed or not, stay
    // kNoRoute.
    while (!open.empty() && count > 0) {
        const auto [cost, z] = open.top();
        open.pop();
        if (best[static_cast<size_t>(z)] != kNoRoute)
            continue;
        best[static_cast<size_t>(z)] = cost;
        if (wanted[static_cast<size_t>(z)])
            --count;
        for (int e = g.offset[static_cast<size_t>(z)]; e < g.offset[static_cast<size_t>(z) + 1]; ++e) {
            const auto u = static_cast<size_t>(g.neighbour[static_cast<size_t>(e)]);
            const Crossing& step = crossing[static_cast<size_t>(g.connection[static_cast<size_t>(e)])];
            const Crossing next{cost.guard + step.guard, cost.borders + step.borders};
            // Pushes only a strictly cheaper cost than the one already queued for u, which keeps
            // the heap small.
            if (best[u] != kNoRoute || (tentative[u] != kNoRoute && !(next < tentative[u])))
                continue;
            tentative[u] = next;
            open.push({next, static_cast<int>(u)});
        }
    }
    return best;
}

}  // namespace

BalanceReport Balance(const TRmg& t, const SymmetryLimits& limits) {
    BalanceReport report;
    const int n = EffectivePlayerCount(t);
    // Indexed by player number, with slot 0 unused; zones owned by non-players or by numbers above
    // n are skipped.
    std::array<std::vector<int>, 9> starts, owned;
    for (size_t z = 0; z < t.Zones.size(); ++z) {
        const TZone& zone = t.Zones[z];
        if (zone.Owner < 1 || zone.Owner > n)
            continue;
        if (EffectiveZoneKind(zone.ZoneKind) == 0)
            starts[static_cast<size_t>(zone.Owner)].push_back(static_cast<int>(z));
        else if (IsOwnedTownZone(zone))
            owned[static_cast<size_t>(zone.Owner)].push_back(static_cast<int>(z));
    }
    for (int p = 1; p <= n; ++p)
        if (!starts[static_cast<size_t>(p)].empty()) {
            PlayerBalance b;
            b.player = p;
            b.startZones = starts[static_cast<size_t>(p)];
            b.ownedTownZones = owned[static_cast<size_t>(p)];
            // The start figures and monster strength come from the first start zone alone.
            const TZone& first = t.Zones[static_cast<size_t>(b.startZones.front())];
            b.start = FiguresOf(first);
            b.startMonsterStrength = EffectiveMonsterStrength(first.MonsterStrength);
            report.players.push_back(std::move(b));
        }

    const ZoneGraph g = BuildZoneGraph(t);
    // Computed once per connection and indexed by connection number, as the zone graph's edges
    // refer to them.
    std::vector<Crossing> crossing(t.Connections.size());
    for (size_t c = 0; c < t.Connections.size(); ++c)
        crossing[c] = CrossingOf(t.Connections[c]);

    const size_t players = report.players.size();
    std::vector<std::vector<int>> bases(players);  // start zones and owned town zones
    std::vector<std::vector<int>> hops(players);
    for (size_t i = 0; i < players; ++i) {
        const PlayerBalance& b = report.players[i];
        bases[i] = b.startZones;
        bases[i].insert(bases[i].end(), b.ownedTownZones.begin(), b.ownedTownZones.end());
        hops[i] = HopDistances(g, bases[i]);
    }

    // Territory: the zones strictly nearest to one player.
    std::vector<size_t> nearest;
    // Negative hops mean unreachable. With hops A 2, B 2, C 3 the zone is contested by A and B;
    // with A 1, B 2 it is A's territory; a zone no player reaches belongs to none.
    for (size_t z = 0; z < t.Zones.size(); ++z) {
        int best = std::numeric_limits<int>::max();
        nearest.clear();
        for (size_t i = 0; i < players; ++i) {
            const int d = hops[i][z];
            if (d < 0 || d > best)
                continue;
            if (d < best) {
                best = d;
                nearest.clear();
            }
            nearest.push_back(i);
        }
        if (nearest.size() == 1) {
            PlayerBalance& b = report.players[nearest.front()];
            b.territory.push_back(static_cast<int>(z));
            AddFigures(b.totals, FiguresOf(t.Zones[z]));
        } else if (nearest.size() > 1) {
            report.contested.push_back(static_cast<int>(z));
            for (size_t i : nearest)
                report.players[i].contested.push_back(static_cast<int>(z));
        }
    }

    // Routes are the same both ways: each pair is searched from the player
    // listed first, only as far as the start zones of the players after it.
    for (PlayerBalance& b : report.players)
        b.routes.resize(players - 1);
    std::vector<char> wanted(t.Zones.size());
    size_t count = 0;
    // Marks the bases of every player after the first; exchange makes count the number of distinct
    // zones, even when players share one.
    for (size_t j = 1; j < players; ++j)
        for (int s : bases[j])
            count += !std::exchange(wanted[static_cast<size_t>(s)], 1);
    // Player i's search stops once the bases of all later players are reached. Afterwards player
    // i+1's bases are unmarked, because searches from i+1 on only need players beyond it.
    for (size_t i = 0; i + 1 < players; ++i) {
        const std::vector<Crossing> guards = CheapestRoutes(g, crossing, bases[i], wanted, count);
        for (size_t j = i + 1; j < players; ++j) {
            PlayerRoute r;
            Crossing cheapest = kNoRoute;
            for (int s : bases[j]) {
                // The distance is the smallest hop count from any base of player i to any base of
                // player j; -1 stays when none is reachable.
                const int d = hops[i][static_cast<size_t>(s)];
                if (d >= 0 && (r.distance < 0 || d < r.distance))
                    r.distance = d;
                const Crossing& c = guards[static_cast<size_t>(s)];
                if (c.guard >= 0 && (cheapest.guard < 0 || c < cheapest))
                    cheapest = c;
            }
            r.routeGuard = cheapest.guard;
            // One route serves both directions, with only the other player's number changed.
            // Player i stores it at j-1 because its own slot is skipped, and player j stores it at
            // i.
            r.borderGuard = cheapest.borders > 0;
            r.player = report.players[j].player;
            report.players[i].routes[j - 1] = r;
            r.player = report.players[i].player;
            report.players[j].routes[i] = r;
        }
        for (int s : bases[i + 1])
            count -= std::exchange(wanted[static_cast<size_t>(s)], 0);
    }

    std::vector<int> numbers;
    for (const PlayerBalance& b : report.players)
        numbers.push_back(b.player);
    // Only players that have a start zone take part in the symmetry search.
    SymmetryResult symmetry = EquivalentPlayers(t, numbers, limits);
    report.symmetry = std::move(symmetry.classes);
    report.symmetryComplete = symmetry.complete;
    return report;
}

// Singleton classes are skipped; only classes of two or more equivalent players become lines.
std::vector<std::string> EquivalentPlayerLists(const BalanceReport& b) {
    std::vector<std::string> lists;
    for (const std::vector<int>& c : b.symmetry)
        if (c.size() > 1)
            lists.push_back(analysis::PlayerList(c));
    return lists;
}

}  // namespace zw
