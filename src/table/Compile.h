// Turning a template into the rows of the game's template table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "model/Template.h"
#include "table/TableFormat.h"

namespace zw {

// Human players required, human players at most, players in total
// required, players in total at most.
using ExistenceNumbers = std::array<int32_t, 4>;

// The automatic existence numbers of a zone; a = 0 for ExistenceMode 0,
// a = Owner - 2 for ExistenceMode 1.
ExistenceNumbers AutoZoneConditions(const TRmg& t, int64_t a);

// Owner's towns without fort, with fort, neutral towns without fort, with
// fort (columns 14, 15, 18, 19), derived from TownMode.
std::array<int32_t, 4> ZoneTownCounts(const TZone& z);

// The rows of `t` under the name `nameCp1251`. Stores the recomputed
// existence numbers into t: zones of ExistenceMode 0 or 1 first, then the
// written passages with AutoConditions (from the refreshed zone numbers).
// A start zone whose owner is not a player 1..8 is written in column 4; the
// consistency check refuses such a zone before compiling anyway. A
// connection writes CompiledPassageCount passage rows (none below 1).
std::vector<TableRow> BuildTemplateRows(TRmg& t, std::string_view nameCp1251);
// The same rows written as table text straight into `table`, a CR LF first
// when `table` is not empty and does not end with LF.
void AppendTemplateText(std::string& table, TRmg& t, std::string_view nameCp1251);
// The bytes AppendTemplateText appends to a table ending with LF.
uint64_t TemplateTextSize(TRmg& t, std::string_view nameCp1251);

// The longest name cell the catalogue reads; the two size cells keep 64.
constexpr size_t kMaxTemplateNameBytes = 1024;

// Why a name cannot go into a table because of its control bytes (TAB, CR,
// LF or any other byte below 0x20), or empty. The same in UTF-8 and
// Windows-1251.
std::string NameControlProblem(std::string_view name);

// The name as the table holds it: UTF-8 -> Windows-1251. Refuses, with a
// message for the user, an empty name, a name with TAB, CR, LF or any other
// byte below 0x20, with a character Windows-1251 cannot hold, or longer than kMaxTemplateNameBytes
// in Windows-1251.
Result<std::string> TableName(std::string_view utf8);

}  // namespace zw
