// In which games a zone or a passage exists.
//
// A game of a template with n players (n = PlayerCountIndex + 2) has t
// players in total, 2 <= t <= n, and h human players, 1 <= h <= min(t, H),
// H being the number of players 1..n a human may take. A set of games is a
// bit mask: bit (t - 2) * 8 + (h - 1).
#pragma once

#include <cstdint>

#include "model/Template.h"
#include "table/Compile.h"

namespace zw {

using GameSet = uint64_t;

// Every game the template allows; empty when no player may be human.
GameSet AllowedGames(const TRmg& t);

// The games among `allowed` that lie within the four numbers (human players
// required, at most; players in total required, at most).
GameSet GamesWithin(const ExistenceNumbers& n, GameSet allowed);

// The numbers compiling writes for the zone: AutoZoneConditions for
// existence modes 0 and 1, the stored ones otherwise.
ExistenceNumbers ZoneExistenceNumbers(const TRmg& t, const TZone& z);

// The numbers compiling writes for passage k of c: with AutoConditions, the
// larger of the two zones' lower bounds and the smaller of their upper
// bounds; otherwise the stored ones. Both ends of c must be zones of t.
ExistenceNumbers PassageExistenceNumbers(const TRmg& t, const TConnection& c, int k);

}  // namespace zw
