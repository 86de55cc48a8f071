// Rebuilding a template from its block of the game's template table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Template.h"
#include "table/Layout.h"
#include "table/TableFormat.h"

namespace zw {

// ExistenceMode from the zone's four numbers (uses t's players).
void DeriveExistenceMode(const TRmg& t, TZone& z);
// TownMode from the four counts (owner's towns, owner's castles, neutral
// towns, neutral castles) and the owner.
int32_t DeriveTownMode(const std::array<int32_t, 4>& counts, int32_t owner);
// AutoConditions of passage k of c: true when its numbers are those that
// compiling computes from the two zones. Both ends must be zones of t.
void DerivePassageAuto(const TRmg& t, TConnection& c, int k);

// A template from the rows of its block, laid out with `layout` (whose
// generator carries on from earlier imports of the run). Starts from
// DefaultTemplate. Decisions on values the table can hold but the
// document cannot:
//   - an owner below 0 in column 13 reads as 0 (nobody); an owner above 8
//     is kept (the check then refuses it) but makes no player computer-only
//     and raises the player count to 8 at most;
//   - a start zone without an owner is kept; the check refuses it;
//   - a passage entry naming a zone beyond the zones read, or the same zone
//     at both ends, adds nothing;
//   - a ninth passage between the same two zones starts another connection
//     between them, so nothing is lost.
TRmg ImportRows(const std::vector<TableRow>& rows, GraphLayout& layout);
// The number of zone rows (column 3 a number from 1 to 65535).
int64_t CountZoneRows(const std::vector<TableRow>& rows);
// Splits the block's bytes and imports them.
TRmg ImportTemplate(std::string_view block, GraphLayout& layout);

}  // namespace zw
