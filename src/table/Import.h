// Rebuilding a template from its block of the game's template table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "model/Template.h"
#include "table/ImportLosses.h"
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

// A template from its block, laid out with `layout` (whose generator
// carries on from earlier imports of the run). Starts from DefaultTemplate.
//
// Zone rows are numbered by their order, unless the numbers in column 3 of
// the zone rows are all different and name every zone the passages name:
// then a passage's zone number names the zone row carrying that number
// (tables written by hand or by other tools number zones out of order).
//
// Decisions on values the table can hold but the document cannot:
//   - an owner in column 13 is kept as read; below 1 it is nobody's zone,
//     above 8 (the check then refuses it) it makes no player computer-only
//     and raises the player count to 8 at most;
//   - a start zone without an owner is kept; the check refuses it;
//   - a passage entry whose zone number names no zone adds nothing; one
//     whose two ends are the same zone is a connection of a zone with itself;
//   - a ninth passage between the same two zones starts another connection
//     between them, so nothing is lost.
//
// The block's size is checked before anything is built: more than
// kMaxTemplateZones zone rows, more passage entries than
// kMaxTemplateConnections connections of 8 passages can hold, or more than
// kMaxTemplateConnections connections refuse the import (with a message for
// the user, `layout` untouched).
//
// `firstLine` is the table's line number (from 1) of the block's first row;
// when `losses` is given it receives one line for the user per kind of data
// the project has no field for, naming the table lines that held it, and the
// zones that lost passage entries; it is left empty when nothing was lost.
Result<TRmg> ImportBlock(std::string_view block, int64_t firstLine, GraphLayout& layout,
                         ImportLosses* losses = nullptr);

}  // namespace zw
