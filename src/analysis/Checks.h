// The analysis' groups of checks; each appends its findings in order.
#pragma once

#include <string>
#include <vector>

#include "analysis/Balance.h"
#include "analysis/Finding.h"
#include "analysis/ZoneGraph.h"
#include "model/Template.h"

namespace zw::analysis {

// players, zone-dialog (every check of the zone dialog but the two of
// CheckZonesAsGame), name, size-range.
void CheckPlayers(const TRmg& t, std::vector<Finding>& out);
void CheckZonesAsDialog(const TRmg& t, std::vector<Finding>& out);
void CheckName(const TRmg& t, std::vector<Finding>& out);
void CheckSizeRange(const TRmg& t, std::vector<Finding>& out);

// unreachable, isolated, self-connection, duplicate-connection. An isolated
// zone among `losingPassages` (ascending zone indexes whose passage entries
// the import skipped) is said to be isolated by the import.
void CheckConnections(const TRmg& t, const ZoneGraph& g, const std::vector<int>& losingPassages,
                      std::vector<Finding>& out);

// never-exists, passage-never.
void CheckExistence(const TRmg& t, std::vector<Finding>& out);

// terrain-without-town, no-monster-types: the zone dialog's checks that a
// template playing in the game may fail.
void CheckZonesAsGame(const TRmg& t, std::vector<Finding>& out);

// empty-treasure, overlap.
void CheckTreasure(const TRmg& t, std::vector<Finding>& out);
void CheckOverlap(const TRmg& t, std::vector<Finding>& out);

// unbalanced, then (after import-loss) symmetry and symmetry-incomplete.
void CheckBalance(const TRmg& t, const BalanceReport& b, std::vector<Finding>& out);
void ReportSymmetry(const BalanceReport& b, std::vector<Finding>& out);

// A finding with its message already built.
Finding Make(const char* id, Severity severity, std::string message,
             std::vector<FindingArgument> arguments = {}, std::vector<int> zones = {},
             std::vector<int> connections = {});

}  // namespace zw::analysis
