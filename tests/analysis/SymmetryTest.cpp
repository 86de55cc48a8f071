#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "Fixtures.h"
#include "table/Import.h"

namespace zw {
namespace {

using test::Link;
using test::Start;
using test::Treasure;
using Classes = std::vector<std::vector<int>>;

// Four start zones around a junction (zone 5). Players 1 and 2 each have a
// treasure zone behind them, players 3 and 4 one with a gold mine: two
// pairs of equivalent players. Player numbers are laid out crosswise so the
// pairs are not neighbours in the zone order.
TRmg TwoPairs() {
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = 2;
    t.Zones = {Start(1, 0, 0), Start(3, 6, 0), Start(2, 6, 6), Start(4, 0, 6), Treasure(3, 3)};
    t.Zones[4].ZoneKind = 2;
    for (int i = 0; i < 4; ++i) {
        TZone behind = Treasure(i * 3 - 20, -20);
        const int player = t.Zones[static_cast<size_t>(i)].Owner;
        if (player >= 3)
            behind.Mines[6] = 1;
        t.Zones.push_back(behind);
        t.Connections.push_back(Link(i, 4));
        t.Connections.push_back(Link(5 + i, i));
    }
    return t;
}

SymmetryResult Classify(const TRmg& t) { return EquivalentPlayers(t, {1, 2, 3, 4}); }

TEST(Symmetry, TwoPairsOfEquivalentPlayers) {
    const TRmg t = TwoPairs();
    const BalanceReport r = Balance(t);
    EXPECT_EQ(r.symmetry, (Classes{{1, 2}, {3, 4}}));
    EXPECT_TRUE(r.symmetryComplete);
    std::vector<std::string> messages;
    for (const Finding& f : Analyse(t))
        if (f.id == "symmetry")
            messages.push_back(f.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"Равноценные игроки: 1, 2", "Равноценные игроки: 3, 4"}));
}

TEST(Symmetry, WhatBreaksAndWhatKeepsEquivalence) {
    struct Case {
        const char* what;
        void (*change)(TRmg&);
        Classes classes;
    };
    const Case cases[] = {
        {"grid positions and zone order do not matter",
         [](TRmg& t) {
             t.Zones[5].GridX = 99;
             std::swap(t.Zones[5], t.Zones[6]);
             for (TConnection& c : t.Connections)
                 c.ZoneA = c.ZoneA == 5 ? 6 : c.ZoneA == 6 ? 5 : c.ZoneA;
         },
         {{1, 2}, {3, 4}}},
        {"a stronger guard on one player's road",
         [](TRmg& t) { t.Connections[0].Passages[0].GuardStrength = 9000; },
         {{1}, {2}, {3, 4}}},
        {"a second, equal passage on one road",
         [](TRmg& t) {
             t.Connections[0].PassageCount = 2, t.Connections[0].Passages[1] = t.Connections[0].Passages[0];
         },
         {{1}, {2}, {3, 4}}},
        {"passages of a connection compare as a set",
         [](TRmg& t) {
             for (int c : {0, 4}) {
                 TConnection& k = t.Connections[static_cast<size_t>(c)];
                 k.PassageCount = 2;
                 k.Passages[1] = k.Passages[0];
                 k.Passages[c == 0 ? 1 : 0].PassageKind = 1;
             }
         },
         {{1, 2}, {3, 4}}},
        {"the guard of a wide passage does not matter",
         [](TRmg& t) {
             t.Connections[0].Passages[0].PassageKind = 1, t.Connections[0].Passages[0].GuardStrength = 1;
             t.Connections[4].Passages[0].PassageKind = 1;
         },
         {{1, 2}, {3, 4}}},
        {"a player who is computer only", [](TRmg& t) { t.PlayerKinds[1] = 1; }, {{1}, {2}, {3, 4}}},
        {"a treasure zone owned by the other player",
         [](TRmg& t) { t.Zones[5].Owner = 2, t.Zones[5].TownMode = 1, t.Zones[7].Owner = 2, t.Zones[7].TownMode = 1; },
         {{1}, {2}, {3, 4}}},
        {"each player owning the zone behind him",
         [](TRmg& t) {
             for (int i = 0; i < 4; ++i)
                 t.Zones[static_cast<size_t>(5 + i)].Owner = t.Zones[static_cast<size_t>(i)].Owner,
                                                 t.Zones[static_cast<size_t>(5 + i)].TownMode = 1;
         },
         {{1, 2}, {3, 4}}},
        // Players 3 and 4 exist in different games, but a zone that exists
        // with its owner follows its owner.
        {"zones that exist with their owners",
         [](TRmg& t) {
             for (int i : {1, 3})
                 t.Zones[static_cast<size_t>(5 + i)].Owner = t.Zones[static_cast<size_t>(i)].Owner,
                                                 t.Zones[static_cast<size_t>(5 + i)].TownMode = 1,
                                                 t.Zones[static_cast<size_t>(5 + i)].ExistenceMode = 1;
         },
         {{1, 2}, {3, 4}}},
        // Zone 7 exists with 3 players or more, zone 9 always: with both
        // players 3 and 4 on the map, both zones are there.
        {"only one of them existing with its owner",
         [](TRmg& t) {
             for (int i : {1, 3})
                 t.Zones[static_cast<size_t>(5 + i)].Owner = t.Zones[static_cast<size_t>(i)].Owner,
                                                 t.Zones[static_cast<size_t>(5 + i)].TownMode = 1;
             t.Zones[6].ExistenceMode = 1;
         },
         {{1, 2}, {3, 4}}},
        {"a zone gone in the games that have both players",
         [](TRmg& t) {
             t.Zones[6].ExistenceMode = 2;
             t.Zones[6].MinHumans = 1, t.Zones[6].MaxHumans = 8, t.Zones[6].MinTotal = 2, t.Zones[6].MaxTotal = 3;
         },
         {{1, 2}, {3}, {4}}},
        // Players 1 and 2 are both in every game; the zone behind player 1
        // is not.
        {"a zone gone in the smallest games",
         [](TRmg& t) {
             t.Zones[5].ExistenceMode = 2;
             t.Zones[5].MinHumans = 1, t.Zones[5].MaxHumans = 8, t.Zones[5].MinTotal = 3, t.Zones[5].MaxTotal = 8;
         },
         {{1}, {2}, {3, 4}}},
        {"a connection of a zone with itself",
         [](TRmg& t) { t.Connections.push_back(Link(5, 5)); },
         {{1}, {2}, {3, 4}}},
        {"terrains that compiling does not write",
         [](TRmg& t) {
             t.Zones[0].TerrainMatchesTown = true, t.Zones[2].TerrainMatchesTown = true, t.Zones[2].Terrains = {};
         },
         {{1, 2}, {3, 4}}},
    };
    for (const Case& c : cases) {
        TRmg t = TwoPairs();
        c.change(t);
        const SymmetryResult r = Classify(t);
        EXPECT_EQ(r.classes, c.classes) << c.what;
        EXPECT_TRUE(r.complete) << c.what;
    }
}

// Players around a centre zone, each with a start zone and two treasure
// zones, every zone with the same custom existence numbers
// (humans 1..players, players in total `fewest`..players), then existence
// modes derived from the numbers as importing a table does: a zone whose
// numbers are those compiling would give it gets the matching mode.
TRmg Around(int players, int fewest) {
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = players - 2;
    t.Zones.push_back(Treasure(0, 0));
    t.Zones[0].Size = 25;
    for (int p = 1; p <= players; ++p) {
        t.Zones.push_back(Start(p, 10 * p, 0));
        t.Zones.push_back(Treasure(10 * p, 3));
        t.Zones.push_back(Treasure(10 * p, 6));
        const int s = static_cast<int>(t.Zones.size()) - 3;
        t.Connections.push_back(Link(s, s + 1));
        t.Connections.push_back(Link(s, s + 2));
        t.Connections.push_back(Link(s + 1, 0, 9000));
        t.Connections.push_back(Link(s + 2, p == players ? 3 : s + 5, 12000));
    }
    for (TZone& z : t.Zones) {
        z.MinHumans = 1, z.MaxHumans = players, z.MinTotal = fewest, z.MaxTotal = players;
        DeriveExistenceMode(t, z);
    }
    return t;
}

// Shaped like two real templates whose rotation is exact: three players
// in 3-player games only, and four players in games of 3 or 4 players.
// Import reads player 3's start zone as "exists with its owner" and every
// other zone as custom; the numbers compiling writes are the same for all.
TEST(Symmetry, ExistenceComparedByTheNumbersCompilingWrites) {
    TRmg triad = Around(3, 3);
    EXPECT_EQ(triad.Zones[7].ExistenceMode, 1);
    EXPECT_EQ(triad.Zones[1].ExistenceMode, 2);
    EXPECT_EQ(EquivalentPlayers(triad, {1, 2, 3}).classes, (Classes{{1, 2, 3}}));

    TRmg vortex = Around(4, 3);
    EXPECT_EQ(vortex.Zones[7].ExistenceMode, 1);
    EXPECT_EQ(vortex.Zones[10].ExistenceMode, 2);
    EXPECT_EQ(EquivalentPlayers(vortex, {1, 2, 3, 4}).classes, (Classes{{1, 2, 3, 4}}));

    // The mode decides nothing by itself: the custom numbers of player 4's
    // start zone, written as "exists with its owner", exist in 4-player
    // games only, and player 4 is in no other game.
    vortex.Zones[10].ExistenceMode = 1;
    EXPECT_EQ(EquivalentPlayers(vortex, {1, 2, 3, 4}).classes, (Classes{{1, 2, 3, 4}}));
    // A treasure zone behind player 1 that is gone from 4-player games
    // sets player 1 apart; of the others, only the mirror through players
    // 1 and 3 is left.
    vortex.Zones[10].ExistenceMode = 2;
    vortex.Zones[2].MaxTotal = 3;
    EXPECT_EQ(EquivalentPlayers(vortex, {1, 2, 3, 4}).classes, (Classes{{1}, {2, 4}, {3}}));
}

// Eight players around a ring of junctions; each has a start zone and a
// small region. Rotating the ring maps every player onto every other.
TRmg Ring(int players, int regionSize) {
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = players - 2;
    const int perPlayer = 2 + regionSize;
    for (int p = 0; p < players; ++p) {
        t.Zones.push_back(Start(p + 1, p * 20, 0));
        t.Zones.push_back(Treasure(p * 20, 10));  // ring junction
        t.Zones.back().ZoneKind = 2;
        for (int k = 0; k < regionSize; ++k) {
            t.Zones.push_back(Treasure(p * 20 + 3 * (k + 1), -10));
            t.Zones.back().Size = 5 + k;  // a region without symmetry of its own
            t.Connections.push_back(Link(p * perPlayer + (k == 0 ? 0 : 1 + k), p * perPlayer + 2 + k));
        }
        t.Connections.push_back(Link(p * perPlayer, p * perPlayer + 1));
        t.Connections.push_back(Link(p * perPlayer + 1, ((p + 1) % players) * perPlayer + 1, 9000));
    }
    return t;
}

TEST(Symmetry, EightFoldRing) {
    const SymmetryResult r = EquivalentPlayers(Ring(8, 6), {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(r.classes, (Classes{{1, 2, 3, 4, 5, 6, 7, 8}}));
    EXPECT_TRUE(r.complete);

    // Changing player 1's region leaves the mirror through player 1.
    TRmg t = Ring(8, 6);
    t.Zones[2].Size = 40;
    const SymmetryResult mirrored = EquivalentPlayers(t, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(mirrored.complete);
    EXPECT_EQ(mirrored.classes, (Classes{{1}, {2, 8}, {3, 7}, {4, 6}, {5}}));
}

// Colour refinement alone cannot tell these apart: player 1's start zone
// hangs on the 4 x 4 rook's graph, player 2's on the Shrikhande graph; both
// are strongly regular with the same parameters, yet not isomorphic. The
// search has to look further and must not call the players equivalent.
TEST(Symmetry, RefinementAloneIsNotTrusted) {
    TRmg t = DefaultTemplate;
    t.Zones = {Start(1, 0, 0), Start(2, 100, 0)};
    const auto add = [&](int base, bool shrikhande) {
        for (int v = 0; v < 16; ++v)
            t.Zones.push_back(Treasure(base + (v % 4) * 3, 10 + (v / 4) * 3));
        for (int u = 0; u < 16; ++u)
            for (int v = u + 1; v < 16; ++v) {
                const int dx = (v % 4 - u % 4 + 4) % 4, dy = (v / 4 - u / 4 + 4) % 4;
                const bool joined = shrikhande
                                        ? ((dx == 0 && (dy == 1 || dy == 3)) || (dy == 0 && (dx == 1 || dx == 3)) ||
                                           (dx == dy && (dx == 1 || dx == 3)))
                                        : (dx == 0 || dy == 0);
                if (joined)
                    t.Connections.push_back(Link(2 + (base ? 16 : 0) + u, 2 + (base ? 16 : 0) + v));
            }
    };
    add(0, false);
    add(100, true);
    t.Connections.push_back(Link(0, 2));
    t.Connections.push_back(Link(1, 18));
    const SymmetryResult r = EquivalentPlayers(t, {1, 2});
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.classes, (Classes{{1}, {2}}));

    // The same graph on both sides: equivalent.
    TRmg same = t;
    same.Connections.clear();
    for (const TConnection& c : t.Connections)
        if (c.ZoneA < 18 && c.ZoneB < 18 && c.ZoneA >= 2)
            same.Connections.push_back(c), same.Connections.push_back(Link(c.ZoneA + 16, c.ZoneB + 16));
    same.Connections.push_back(Link(0, 2));
    same.Connections.push_back(Link(1, 23));
    EXPECT_EQ(EquivalentPlayers(same, {1, 2}).classes, (Classes{{1, 2}}));
}

// Eight players, each with squares of identical zones hanging on the start
// zone: every square's mirror image has to be chosen one by one.
TRmg Squares(int squares) {
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = 6;
    for (int p = 0; p < 8; ++p) {
        t.Zones.push_back(Start(p + 1, p * 100, 0));
        const int start = static_cast<int>(t.Zones.size()) - 1;
        for (int k = 0; k < squares; ++k) {
            const int a = static_cast<int>(t.Zones.size());
            for (int i = 0; i < 4; ++i)
                t.Zones.push_back(Treasure(p * 100 + k * 3, 10 + 3 * i));
            t.Connections.push_back(Link(start, a));
            for (int i = 0; i < 4; ++i)
                t.Connections.push_back(Link(a + i, a + (i + 1) % 4));
        }
    }
    return t;
}

TEST(Symmetry, GivesUpPastItsLimit) {
    const std::vector<int> players = {1, 2, 3, 4, 5, 6, 7, 8};
    const SymmetryResult full = EquivalentPlayers(Squares(20), players);
    EXPECT_TRUE(full.complete);
    EXPECT_EQ(full.classes, (Classes{{1, 2, 3, 4, 5, 6, 7, 8}}));

    // Within the search, and before it for a template too large to search.
    for (const int64_t limit : {full.work / 2, int64_t{300}}) {
        const SymmetryResult r = EquivalentPlayers(Squares(20), players, SymmetryLimits{limit});
        EXPECT_FALSE(r.complete) << limit;
        size_t count = 0;
        for (const auto& c : r.classes)
            count += c.size();
        EXPECT_EQ(count, 8u) << limit;
    }
}

// The classes found against every permutation of the zones, on small
// random templates that vary only what both sides compare the same way:
// kind, size, a gold mine, owners, and the guards of single-passage
// connections (parallel ones and connections of a zone with itself
// included). Each player gets a copy of one random region, joined in a ring
// and to an optional centre, and half of the templates are then changed in
// one place, so both equivalent and nearly equivalent players are common.
TEST(Symmetry, AgreesWithTryingEveryPermutation) {
    std::mt19937 random(20261216);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 400; ++round) {
        TRmg t = DefaultTemplate;
        const int players = 2 + pick(2);
        const int region = 1 + pick(players == 2 ? 3 : 2);  // zones per player, start included
        const bool centre = pick(2) == 0;
        const int zones = players * region + centre;
        t.PlayerCountIndex = players - 2;
        std::vector<TZone> pattern;
        for (int k = 0; k < region; ++k) {
            TZone zone = Treasure(0, 0);
            zone.Size = pick(2) ? 5 : 10;
            zone.Mines[6] = pick(3) == 0;
            zone.TownMode = pick(4) == 0;  // owned by the region's player
            pattern.push_back(zone);
        }
        std::vector<std::tuple<int, int, int>> inside, ring, toCentre;  // zone in region, zone, guard
        for (int e = pick(region + 1); e > 0; --e)
            inside.emplace_back(pick(region), pick(region), pick(3) ? 6000 : 3000);
        for (int e = pick(3); e > 0; --e)
            ring.emplace_back(pick(region), pick(region), pick(3) ? 6000 : 3000);
        for (int e = centre ? 1 + pick(2) : 0; e > 0; --e)
            toCentre.emplace_back(pick(region), 0, pick(3) ? 6000 : 3000);
        for (int p = 0; p < players; ++p)
            for (int k = 0; k < region; ++k) {
                TZone zone = pattern[static_cast<size_t>(k)];
                if (k == 0)
                    zone.ZoneKind = 0, zone.TownMode = 1;
                if (zone.TownMode == 1)
                    zone.Owner = p + 1;
                t.Zones.push_back(zone);
            }
        if (centre)
            t.Zones.push_back(Treasure(0, 0));
        for (int p = 0; p < players; ++p) {
            const int here = p * region, next = ((p + 1) % players) * region;
            for (const auto& [a, b, guard] : inside)
                t.Connections.push_back(Link(here + a, here + b, guard));
            for (const auto& [a, b, guard] : ring)
                t.Connections.push_back(Link(here + a, next + b, guard));
            for (const auto& [a, b, guard] : toCentre)
                t.Connections.push_back(Link(here + a, zones - 1, guard));
        }
        switch (pick(6)) {
        case 0:
            t.Zones[static_cast<size_t>(pick(zones))].Size = 7;
            break;
        case 1:
            t.Connections.push_back(Link(pick(zones), pick(zones)));
            break;
        case 2:
            if (!t.Connections.empty())
                t.Connections[static_cast<size_t>(pick(static_cast<int>(t.Connections.size())))]
                    .Passages[0]
                    .GuardStrength = 1;
            break;
        default:
            break;
        }
        // Zones in a random order.
        std::vector<int> order(static_cast<size_t>(zones));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        std::vector<TZone> shuffled(static_cast<size_t>(zones));
        for (int z = 0; z < zones; ++z)
            shuffled[static_cast<size_t>(order[static_cast<size_t>(z)])] = t.Zones[static_cast<size_t>(z)];
        t.Zones = shuffled;
        for (TConnection& c : t.Connections)
            c.ZoneA = order[static_cast<size_t>(c.ZoneA)], c.ZoneB = order[static_cast<size_t>(c.ZoneB)];

        // Brute force: zone permutations keeping each zone's settings and
        // the connections, whose owners map by one permutation of players.
        const auto key = [](const TZone& z) { return std::tuple{z.ZoneKind, z.Size, z.Mines[6], z.Owner > 0}; };
        std::vector<std::tuple<int, int, int>> links;
        for (const TConnection& c : t.Connections)
            links.emplace_back(std::min(c.ZoneA, c.ZoneB), std::max(c.ZoneA, c.ZoneB), c.Passages[0].GuardStrength);
        std::sort(links.begin(), links.end());
        std::vector<std::vector<bool>> same(players + 1, std::vector<bool>(players + 1));
        std::vector<int> sigma(static_cast<size_t>(zones));
        std::iota(sigma.begin(), sigma.end(), 0);
        do {
            std::vector<int> pi(players + 1, 0);
            bool ok = true;
            for (int z = 0; z < zones && ok; ++z) {
                const TZone& a = t.Zones[static_cast<size_t>(z)];
                const TZone& b = t.Zones[static_cast<size_t>(sigma[static_cast<size_t>(z)])];
                ok = key(a) == key(b);
                if (ok && a.Owner > 0)
                    ok = pi[static_cast<size_t>(a.Owner)] == 0 ? (pi[static_cast<size_t>(a.Owner)] = b.Owner, true)
                                                               : pi[static_cast<size_t>(a.Owner)] == b.Owner;
            }
            if (!ok)
                continue;
            std::vector<std::tuple<int, int, int>> mapped;
            for (const auto& [a, b, guard] : links) {
                const int x = sigma[static_cast<size_t>(a)], y = sigma[static_cast<size_t>(b)];
                mapped.emplace_back(std::min(x, y), std::max(x, y), guard);
            }
            std::sort(mapped.begin(), mapped.end());
            if (mapped == links)
                for (int p = 1; p <= players; ++p)
                    same[static_cast<size_t>(p)][static_cast<size_t>(pi[static_cast<size_t>(p)])] = true;
        } while (std::next_permutation(sigma.begin(), sigma.end()));
        Classes expected;
        for (int p = 1; p <= players; ++p) {
            std::vector<int> group;
            for (int q = 1; q <= players; ++q)
                if (same[static_cast<size_t>(p)][static_cast<size_t>(q)])
                    group.push_back(q);
            if (group.front() == p)
                expected.push_back(group);
        }

        std::vector<int> all(static_cast<size_t>(players));
        std::iota(all.begin(), all.end(), 1);
        const SymmetryResult r = EquivalentPlayers(t, all);
        ASSERT_TRUE(r.complete) << round;
        ASSERT_EQ(r.classes, expected) << round;
    }
}

}  // namespace
}  // namespace zw
