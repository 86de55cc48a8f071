#include "analysis/ColouredGraph.h"

#include <algorithm>
#include <numeric>

#include "analysis/Existence.h"
#include "model/Ranges.h"
#include "table/Compile.h"

namespace zw::symmetry {

uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

namespace {

using Key = std::vector<int64_t>;

// Ids 0, 1, ... numbering the distinct keys in their sorted order, so equal
// settings get equal ids whatever the order of the records.
std::vector<int> Number(const std::vector<Key>& keys)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        return keys[static_cast<size_t>(x)] < keys[static_cast<size_t>(y)];
    });
    std::vector<int> id(keys.size());
    int next = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || keys[static_cast<size_t>(order[i])] != keys[static_cast<size_t>(order[i - 1])])
            ++next;
        id[static_cast<size_t>(order[i])] = next;
    }
    return id;
}

template <size_t N>
int64_t Bits(const std::array<bool, N>& flags)
{
    int64_t bits = 0;
    for (size_t i = 0; i < N; ++i)
        bits |= int64_t{flags[i]} << i;
    return bits;
}

// The zone exists exactly when its owner does.
bool ExistsWithOwner(const TZone& z) { return z.ExistenceMode == 1 && IsPlayer(z.Owner); }

Key ZoneKey(const TRmg& t, const TZone& z, GameSet allowed)
{
    Key k;
    k.reserve(40);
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
    if (ExistsWithOwner(z)) {
        k.push_back(1);
        k.push_back(0);
    } else {
        k.push_back(0);
        k.push_back(static_cast<int64_t>(GamesWithin(ZoneExistenceNumbers(t, z), allowed)));
    }
    return k;
}

// The passages of a connection as a sorted list of (kind, guard, existence).
Key ConnectionKey(const TRmg& t, const TConnection& c, GameSet allowed)
{
    const bool followsOwner = ExistsWithOwner(t.Zones[static_cast<size_t>(c.ZoneA)]) ||
                              ExistsWithOwner(t.Zones[static_cast<size_t>(c.ZoneB)]);
    std::vector<std::array<int64_t, 4>> passages;
    for (int k = 0; k < EffectivePassageCount(c); ++k) {
        const TPassage& p = c.Passages[static_cast<size_t>(k)];
        const int kind = EffectivePassageKind(p.PassageKind);
        std::array<int64_t, 4> key{kind, kind == 0 ? p.GuardStrength : 0, 0, 0};
        if (p.AutoConditions && followsOwner)
            key[2] = 1;
        else
            key[3] = static_cast<int64_t>(GamesWithin(PassageExistenceNumbers(t, c, k), allowed));
        passages.push_back(key);
    }
    std::sort(passages.begin(), passages.end());
    Key k;
    for (const auto& p : passages)
        k.insert(k.end(), p.begin(), p.end());
    return k;
}

}  // namespace

ColouredGraph BuildColouredGraph(const TRmg& t)
{
    ColouredGraph g;
    g.zoneCount = static_cast<int>(t.Zones.size());
    g.vertexCount = g.zoneCount + 8;
    const GameSet allowed = AllowedGames(t);

    std::vector<size_t> kept;  // connections with both ends on zones
    std::vector<Key> connectionKeys;
    for (size_t c = 0; c < t.Connections.size(); ++c)
        if (HasValidEnds(t, t.Connections[c])) {
            kept.push_back(c);
            connectionKeys.push_back(ConnectionKey(t, t.Connections[c], allowed));
        }
    const std::vector<int> connectionColour = Number(connectionKeys);

    std::vector<Key> keys;
    keys.reserve(static_cast<size_t>(g.vertexCount));
    for (const TZone& z : t.Zones)
        keys.push_back(ZoneKey(t, z, allowed));
    const int players = EffectivePlayerCount(t);
    for (int p = 1; p <= 8; ++p)
        keys.push_back({1, t.PlayerKinds[static_cast<size_t>(p - 1)] != 0, p <= players});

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

    // A connection of a zone with itself is part of the zone's settings.
    for (const Edge& e : g.edges)
        if (e.a == e.b)
            keys[static_cast<size_t>(e.a)].push_back(e.colour);  // edges are sorted: the list is too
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
    return g;
}

}  // namespace zw::symmetry
