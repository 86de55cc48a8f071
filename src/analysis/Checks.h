// The analysis' checks, one for each rule of the table in analysis/Rules.cpp.
// Each appends its findings in the order of the zones or connections they
// concern; the table gives them their id and severity.
#pragma once

#include <string>
#include <vector>

#include "analysis/Finding.h"
#include "analysis/Rules.h"

namespace zw::analysis {

// players, zone-dialog (every check of the zone dialog but those of
// terrain-without-town and no-monster-types), name, size-range.
void CheckPlayers(const RuleInput& in, std::vector<Finding>& out);
void CheckZonesAsDialog(const RuleInput& in, std::vector<Finding>& out);
void CheckName(const RuleInput& in, std::vector<Finding>& out);
void CheckSizeRange(const RuleInput& in, std::vector<Finding>& out);

// unreachable, isolated, self-connection, duplicate-connection. An isolated
// zone among the import's zones that lost passage entries is said to be
// isolated by the import.
void CheckUnreachable(const RuleInput& in, std::vector<Finding>& out);
void CheckIsolated(const RuleInput& in, std::vector<Finding>& out);
void CheckSelfConnection(const RuleInput& in, std::vector<Finding>& out);
void CheckDuplicateConnection(const RuleInput& in, std::vector<Finding>& out);

// never-exists, passage-never.
void CheckNeverExists(const RuleInput& in, std::vector<Finding>& out);
void CheckPassageNever(const RuleInput& in, std::vector<Finding>& out);

// terrain-without-town, no-monster-types: the zone dialog's checks that a
// template playing in the game may fail.
void CheckTerrainWithoutTown(const RuleInput& in, std::vector<Finding>& out);
void CheckNoMonsterTypes(const RuleInput& in, std::vector<Finding>& out);

// empty-treasure, overlap.
void CheckEmptyTreasure(const RuleInput& in, std::vector<Finding>& out);
void CheckOverlap(const RuleInput& in, std::vector<Finding>& out);

// unbalanced, import-loss, symmetry, symmetry-incomplete.
void CheckBalance(const RuleInput& in, std::vector<Finding>& out);
void CheckImportLoss(const RuleInput& in, std::vector<Finding>& out);
void CheckSymmetry(const RuleInput& in, std::vector<Finding>& out);
void CheckSymmetryIncomplete(const RuleInput& in, std::vector<Finding>& out);

// A finding with its message already built; the rule it comes from gives
// its id and severity.
Finding Make(std::string message, std::vector<FindingArgument> arguments = {}, std::vector<int> zones = {},
             std::vector<int> connections = {});

}  // namespace zw::analysis
