// The balance report: what each player starts with, the part of the map
// nearest to each player, the routes between players, and which players
// are equivalent.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Symmetry.h"
#include "model/Template.h"

namespace zw {

// What a set of zones holds. Counts the game never sees (negative towns or
// mines, which compiling leaves out) count as 0.
struct ZoneFigures {
    int64_t zones = 0;
    int64_t size = 0;
    int64_t castles = 0;             // towns with a fort, the owner's and neutral
    int64_t towns = 0;               // towns without a fort
    std::array<int64_t, 7> mines{};  // resource order
    double treasure = 0;             // sum over groups of (Low + High) / 2 * Density
    bool operator==(const ZoneFigures&) const = default;
};

ZoneFigures FiguresOf(const TZone& z);
void AddFigures(ZoneFigures& sum, const ZoneFigures& add);
double TreasureValue(const TZone& z);

// From one player toward another.
struct PlayerRoute {
    int player = 0;            // the other player's number
    int distance = -1;         // hops between the players' nearest start zones; -1: no route
    int64_t routeGuard = -1;   // smallest total over routes of each connection's
                               // weakest passage guard; -1: no route
    bool borderGuard = false;  // the route of that total passes a border guard
    bool operator==(const PlayerRoute&) const = default;
};

// A zone other than a start zone that belongs to a player and holds a town
// of the player's: the player starts with that town, so the zone counts as
// one of the player's start zones for reach, territory and distances.
bool IsOwnedTownZone(const TZone& z);

struct PlayerBalance {
    int player = 0;                   // 1..8
    std::vector<int> startZones;      // zone indexes, in zone order
    std::vector<int> ownedTownZones;  // IsOwnedTownZone zones of the player, in zone order
    ZoneFigures start;                // of the first start zone
    int startMonsterStrength = 0;     // of the first start zone, 0..3
    // Territory, contested zones and routes count from the start zones and
    // the owned town zones alike.
    std::vector<int> territory;       // zones strictly nearest to this player
    std::vector<int> contested;       // zones this player shares the nearest place to
    ZoneFigures totals;               // over the territory
    std::vector<PlayerRoute> routes;  // toward every other player of the report
};

struct BalanceReport {
    std::vector<PlayerBalance> players;      // players 1..n with a start zone, in order
    std::vector<int> contested;              // zones nearest to two or more players
    std::vector<std::vector<int>> symmetry;  // classes of equivalent players, each sorted,
                                             // ordered by their first player; singletons included
    bool symmetryComplete = true;            // false: the search gave up, classes may be finer
};

// Distances are hops over connections between different zones; a route's
// guard takes each connection's weakest passage (a wide passage is 0, a
// border guard its guard strength), negative guards counting as 0.
BalanceReport Balance(const TRmg& t, const SymmetryLimits& limits = {});

// How the contested zones are shown everywhere: their count, then their
// numbers as the user sees them ("2 (4, 7)"); "0" when there are none.
std::string CountedZoneList(const std::vector<int>& zones);

// Whether any player has owned town zones.
bool HasOwnedTownZones(const BalanceReport& b);

// Each class of two or more equivalent players as its numbers ("2, 4"), in
// the report's order.
std::vector<std::string> EquivalentPlayerLists(const BalanceReport& b);

}  // namespace zw
