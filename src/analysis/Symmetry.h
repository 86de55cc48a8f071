// Which players are equivalent: players p and q are, when some mapping of
// the template onto itself takes p's start zone to q's and keeps everything
// that matters to the game.
//
// The mapping permutes the zones, the connections and the players together:
// a zone of player p goes to a zone of the player p goes to. It keeps, as
// compiling writes them: a zone's kind, size, towns, mines, terrains,
// monsters, treasure and whether its owner is a player; a player's kind
// (human or computer only) and presence; and every connection's passages
// (kind, guard of an ordinary passage, existence), as a set per connection.
// Grid positions and the numbering do not matter.
//
// Existence is compared by the numbers compiling writes, whichever
// existence mode gave them: a mapping that takes player p to player q may
// take zone z to zone z' only if, in every game the template allows that has
// both players (at least max(p, q) players in total), z and z' both exist or
// both do not; the same for the passages of the connections it pairs. So a
// zone that exists with its owner and one whose custom numbers say the same
// compare alike. A mapping found for p and q joins another pair it maps onto
// each other only when that pair's games are among those compared.
//
// The search refines colours (equitable partitions) and then tries to
// complete a mapping by individualising one vertex at a time, checking
// every mapping it completes exactly. It is bounded: past `maxWork` steps it
// gives up, and the classes found so far are kept (they are proven, but
// some equivalent players may be left apart).
#pragma once

#include <cstdint>
#include <vector>

#include "model/Template.h"

namespace zw {

// Steps are units of the search's own work (vertices and edges visited,
// vertices copied); the default keeps the longest search to a few tens of
// milliseconds. Building the coloured graph is charged up front, so a
// template too large for the limit is not searched at all.
struct SymmetryLimits {
    int64_t maxWork = 5'000'000;
};

struct SymmetryResult {
    std::vector<std::vector<int>> classes;  // sorted, ordered by first player; singletons included
    bool complete = true;                   // false when the search gave up
    int64_t work = 0;                       // steps spent
};

// The classes among `players` (player numbers 1..8).
SymmetryResult EquivalentPlayers(const TRmg& t, const std::vector<int>& players, const SymmetryLimits& limits = {});

}  // namespace zw
