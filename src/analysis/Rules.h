// The rules of the analysis, as one table: each row is a rule's id (stable:
// scripts rely on it), its severity, the check that finds it and a line of
// help. The analysis runs the checks in the table's order, so its findings
// come in that order, and within one rule in the order of the zones or
// connections they concern. A new rule is one row and its check.
#pragma once

#include <span>
#include <vector>

#include "analysis/Analyse.h"
#include "analysis/Balance.h"
#include "analysis/Finding.h"
#include "analysis/ZoneGraph.h"
#include "model/Template.h"

namespace zw::analysis {

// What every check reads: the template, its graph of zones, its balance
// report and the options the analysis was given.
struct RuleInput {
    const TRmg& t;
    const ZoneGraph& graph;
    const BalanceReport& balance;
    const AnalysisOptions& options;
};

// Appends the rule's findings to `out` (their id and severity are set
// afterwards, from the rule's row).
using RuleCheck = void (*)(const RuleInput& in, std::vector<Finding>& out);

struct Rule {
    const char* id;
    Severity severity;
    RuleCheck check;
    const char* help;  // a source text of the context "Analysis", translated where it is shown
};

// Every rule, in the order the analysis runs them.
std::span<const Rule> Rules();

}  // namespace zw::analysis
