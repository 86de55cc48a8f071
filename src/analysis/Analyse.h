// The analysis of a template: what would stop it from compiling or from
// working in the game, what is almost always a mistake, and the balance
// report between its players. It reads the template and never changes it.
//
//   Analysis a = AnalyseTemplate(CurrentTemplate);         // after every change
//   for (const Finding& f : a.findings) ...                 // the problems
//   a.balance.players, a.balance.symmetry                   // the balance report
//
// Findings come in the order of the rules (analysis/Rules.h: their ids,
// severities and checks), and within one rule in the order of the zones or
// connections they concern.
#pragma once

#include <string>
#include <vector>

#include "analysis/Balance.h"
#include "analysis/Finding.h"
#include "analysis/Symmetry.h"
#include "model/Template.h"
#include "table/ImportLosses.h"

namespace zw {

struct AnalysisOptions {
    // What the import reported it could not keep (ImportChosen's `losses`),
    // for a template just imported from a table: one finding per line, and
    // an isolated zone among those that lost passages says so.
    ImportLosses importLosses;
    SymmetryLimits symmetry;
};

struct Analysis {
    std::vector<Finding> findings;
    BalanceReport balance;
};

Analysis AnalyseTemplate(const TRmg& t, const AnalysisOptions& options = {});

// The findings alone.
std::vector<Finding> Analyse(const TRmg& t, const AnalysisOptions& options = {});

// A player's territory differs from another's by more than this share of
// the largest value.
inline constexpr double kUnbalancedShare = 0.2;

}  // namespace zw
