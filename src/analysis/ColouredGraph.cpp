#include "analysis/ColouredGraph.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "analysis/Existence.h"
#include "model/Ranges.h"
#include "table/Compile.h"

namespace zw::symmetry {

namespace {

// Keys of variable length, one after another in one array.
struct Keys {
    std::vector<int64_t> values;
    std::vector<size_t> start = {0};
    void Close() { start.push_back(values.size()); }
    size_t Count() const { return start.size() - 1; }
    const int64_t* Begin(size_t k) const { return values.data() + start[k]; }
    const int64_t* End(size_t k) const { return values.data() + start[k + 1]; }
};

// Ids 0, 1, ... numbering the distinct keys in their sorted order, so equal
// settings get equal ids whatever the order of the records.
// Keys are sorted by a hash of their contents, and compared whole only
// within a run of equal hashes: the order still depends on the contents
// alone, and equal ids still mean equal keys.
std::vector<int> Number(const Keys& keys) {
    const size_t n = keys.Count();
    std::vector<std::pair<uint64_t, int>> order(n);
    for (size_t k = 0; k < n; ++k) {
        uint64_t h = static_cast<uint64_t>(keys.End(k) - keys.Begin(k));
        for (const int64_t* v = keys.Begin(k); v != keys.End(k); ++v)
            h = Mix(h ^ static_cast<uint64_t>(*v));
        order[k] = {h, static_cast<int>(k)};
    }
    std::sort(order.begin(), order.end());
    const auto less = [&](const std::pair<uint64_t, int>& x, const std::pair<uint64_t, int>& y) {
        const auto a = static_cast<size_t>(x.second), b = static_cast<size_t>(y.second);
        return std::lexicographical_compare(keys.Begin(a), keys.End(a), keys.Begin(b), keys.End(b));
    };
    const auto equal = [&](const std::pair<uint64_t, int>& x, const std::pair<uint64_t, int>& y) {
        const auto a = static_cast<size_t>(x.second), b = static_cast<size_t>(y.second);
        return std::equal(keys.Begin(a), keys.End(a), keys.Begin(b), keys.End(b));
    };
    std::vector<int> id(n);
    int next = -1;
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && order[j].first == order[i].first)
            ++j;
        // Different keys with one hash: put them in their own order.
        const auto first = order.begin() + static_cast<std::ptrdiff_t>(i);
        const auto last = order.begin() + static_cast<std::ptrdiff_t>(j);
        if (!std::all_of(first + 1, last, [&](const auto& x) { return equal(x, *first); }))
            std::sort(first, last, less);
        for (size_t k = i; k < j; ++k) {
            if (k == i || !equal(order[k - 1], order[k]))
                ++next;
            id[static_cast<size_t>(order[k].second)] = next;
        }
        i = j;
    }
    return id;
}

template <size_t N>
int64_t Bits(const std::array<bool, N>& flags) {
    int64_t bits = 0;
    for (size_t i = 0; i < N; ++i)
        bits |= int64_t{flags[i]} << i;
    return bits;
}

void AddZoneKey(const TRmg& t, const TZone& z, GameSet games, std::vector<int64_t>& k) {
    k.push_back(0);  // a zone, not a player
    k.push_back(EffectiveZoneKind(z.ZoneKind));
    // A player owner is an edge to the player's vertex; any other owner the
    // table would write is kept as a number.
    k.push_back(IsPlayer(z.Owner) ? -1 : std::max(z.Owner, 0));
    k.push_back(z.Size);
    for (int32_t n : ZoneTownCounts(z))
        k.push_back(std::max(n, 0));
    k.push_back(z.TownMode == 3 && z.TownsSameType);
    k.push_back(Bits(z.TownTypes));
    for (int32_t m : z.Mines)
        k.push_back(std::max(m, 0));
    k.push_back(z.TerrainMatchesTown);
    k.push_back(z.TerrainMatchesTown ? 0 : Bits(z.Terrains));
    const int strength = EffectiveMonsterStrength(z.MonsterStrength);
    k.push_back(strength);
    k.push_back(strength != 0 && z.MonstersMatchTown);
    k.push_back(strength != 0 && !z.MonstersMatchTown ? Bits(z.MonsterTypes) : 0);
    for (const TTreasure& g : z.Treasure) {
        k.push_back(g.Low);
        k.push_back(g.High);
        k.push_back(g.Density);
    }
    // In which of the games compared the zone exists, by the numbers
    // compiling writes, whatever existence mode gave them.
    k.push_back(static_cast<int64_t>(GamesWithin(ZoneExistenceNumbers(t, z), games)));
}

// The passages of a connection as a sorted list of (kind, guard, existence).
void AddConnectionKey(const TRmg& t, const TConnection& c, GameSet games, std::vector<int64_t>& out) {
    std::array<std::array<int64_t, 3>, kMaxPassages> passages;
    const int count = EffectivePassageCount(c);
    for (int k = 0; k < count; ++k) {
        const TPassage& p = c.Passages[static_cast<size_t>(k)];
        const int kind = EffectivePassageKind(p.PassageKind);
        passages[static_cast<size_t>(k)] = {kind, kind == 0 ? p.GuardStrength : 0,
                                            static_cast<int64_t>(GamesWithin(PassageExistenceNumbers(t, c, k), games))};
    }
    // At most eight: an insertion sort. (std::sort here makes GCC 12 at -O3
    // warn, falsely, that its path for long ranges runs past the array.)
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && passages[static_cast<size_t>(j)] < passages[static_cast<size_t>(j - 1)]; --j)
            std::swap(passages[static_cast<size_t>(j)], passages[static_cast<size_t>(j - 1)]);
    for (int k = 0; k < count; ++k)
        out.insert(out.end(), passages[static_cast<size_t>(k)].begin(), passages[static_cast<size_t>(k)].end());
}

}  // namespace

ColouredGraph BuildColouredGraph(const TRmg& t, int fewestPlayers) {
    ColouredGraph g;
    g.zoneCount = static_cast<int>(t.Zones.size());
    g.vertexCount = g.zoneCount + 8;
    const GameSet games = GamesWithin({1, 8, fewestPlayers, 8}, AllowedGames(t));

    std::vector<size_t> kept;  // connections with both ends on zones
    Keys connectionKeys;
    connectionKeys.values.reserve(t.Connections.size() * 4);
    for (size_t c = 0; c < t.Connections.size(); ++c)
        if (HasValidEnds(t, t.Connections[c])) {
            kept.push_back(c);
            AddConnectionKey(t, t.Connections[c], games, connectionKeys.values);
            connectionKeys.Close();
        }
    const std::vector<int> connectionColour = Number(connectionKeys);

    for (size_t i = 0; i < kept.size(); ++i) {
        const TConnection& c = t.Connections[kept[i]];
        const int a = std::min(c.ZoneA, c.ZoneB), b = std::max(c.ZoneA, c.ZoneB);
        g.edges.push_back({a, b, connectionColour[i]});
    }
    for (int z = 0; z < g.zoneCount; ++z) {
        const int32_t owner = t.Zones[static_cast<size_t>(z)].Owner;
        if (IsPlayer(owner))
            g.edges.push_back({z, g.PlayerVertex(owner), kOwnerEdge});
    }
    std::sort(g.edges.begin(), g.edges.end());

    // A connection of a zone with itself is part of the zone's settings;
    // the edges are sorted, so each zone's list of them is too.
    Keys keys;
    keys.values.reserve(static_cast<size_t>(g.vertexCount) * 34);
    auto loop = std::find_if(g.edges.begin(), g.edges.end(), [](const Edge& e) { return e.a == e.b; });
    for (size_t z = 0; z < t.Zones.size(); ++z) {
        AddZoneKey(t, t.Zones[z], games, keys.values);
        for (; loop != g.edges.end() && static_cast<size_t>(loop->a) <= z; ++loop)
            if (loop->a == loop->b && static_cast<size_t>(loop->a) == z)
                keys.values.push_back(loop->colour);
        keys.Close();
    }
    const int players = EffectivePlayerCount(t);
    for (int p = 1; p <= 8; ++p) {
        keys.values.insert(keys.values.end(), {1, t.PlayerKinds[static_cast<size_t>(p - 1)] != 0, p <= players});
        keys.Close();
    }
    g.colour = Number(keys);

    g.offset.assign(static_cast<size_t>(g.vertexCount) + 1, 0);
    for (const Edge& e : g.edges)
        if (e.a != e.b) {
            ++g.offset[static_cast<size_t>(e.a) + 1];
            ++g.offset[static_cast<size_t>(e.b) + 1];
        }
    for (size_t v = 0; v < static_cast<size_t>(g.vertexCount); ++v)
        g.offset[v + 1] += g.offset[v];
    g.to.resize(static_cast<size_t>(g.offset.back()));
    g.weight.resize(g.to.size());
    std::vector<int> fill(g.offset.begin(), g.offset.end() - 1);
    for (const Edge& e : g.edges) {
        if (e.a == e.b)
            continue;
        const uint64_t w = Mix(static_cast<uint64_t>(e.colour) * 2 + 1);
        const auto ia = static_cast<size_t>(fill[static_cast<size_t>(e.a)]++);
        const auto ib = static_cast<size_t>(fill[static_cast<size_t>(e.b)]++);
        g.to[ia] = e.b;
        g.weight[ia] = w;
        g.to[ib] = e.a;
        g.weight[ib] = w;
    }
    std::vector<std::pair<int, uint64_t>> list;
    for (size_t v = 0; v < static_cast<size_t>(g.vertexCount); ++v) {
        const auto first = static_cast<size_t>(g.offset[v]), last = static_cast<size_t>(g.offset[v + 1]);
        list.clear();
        for (size_t e = first; e < last; ++e)
            list.emplace_back(g.to[e], g.weight[e]);
        std::sort(list.begin(), list.end());
        for (size_t e = first; e < last; ++e)
            std::tie(g.to[e], g.weight[e]) = list[e - first];
    }
    return g;
}

}  // namespace zw::symmetry
