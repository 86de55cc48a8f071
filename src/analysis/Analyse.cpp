/*
 * Runs every rule over one template. The balance report and the zone graph are built once, and all
 * checks share them through a RuleInput. Each check appends findings to one list. Those findings
 * then take the id and severity of the rule that produced them, so checks never set these
 * themselves.
 */
#include "analysis/Analyse.h"

#include "analysis/Checks.h"
#include "analysis/Rules.h"
#include "analysis/ZoneGraph.h"

namespace zw {

namespace analysis {

Finding Make(std::string message, std::vector<FindingArgument> arguments, std::vector<int> zones,
             std::vector<int> connections) {
    Finding f;
    f.message = std::move(message);
    f.arguments = std::move(arguments);
    f.zones = std::move(zones);
    f.connections = std::move(connections);
    return f;
}

}  // namespace analysis

Analysis AnalyseTemplate(const TRmg& t, const AnalysisOptions& options) {
    using namespace analysis;
    Analysis a;
    a.balance = Balance(t, options.symmetry);
    const ZoneGraph graph = BuildZoneGraph(t);
    const RuleInput in{t, graph, a.balance, options};
    std::vector<Finding>& out = a.findings;
    for (const Rule& rule : Rules()) {
        // Only the findings this rule has just appended, from index first on, get its id and
        // severity; the earlier rules' findings keep theirs.
        const size_t first = out.size();
        rule.check(in, out);
        for (size_t k = first; k < out.size(); ++k) {
            out[k].id = rule.id;
            out[k].severity = rule.severity;
        }
    }
    return a;
}

std::vector<Finding> Analyse(const TRmg& t, const AnalysisOptions& options) {
    return AnalyseTemplate(t, options).findings;
}

}  // namespace zw
