#include "analysis/Analyse.h"

#include "analysis/Checks.h"
#include "analysis/ZoneGraph.h"

namespace zw {

namespace analysis {

Finding Make(const char* id, Severity severity, std::string message, std::vector<FindingArgument> arguments,
             std::vector<int> zones, std::vector<int> connections)
{
    Finding f;
    f.id = id;
    f.severity = severity;
    f.message = std::move(message);
    f.arguments = std::move(arguments);
    f.zones = std::move(zones);
    f.connections = std::move(connections);
    return f;
}

}  // namespace analysis

Analysis AnalyseTemplate(const TRmg& t, const AnalysisOptions& options)
{
    using namespace analysis;
    Analysis a;
    a.balance = Balance(t, options.symmetry);
    std::vector<Finding>& out = a.findings;
    CheckPlayers(t, out);
    CheckZonesAsDialog(t, out);
    CheckName(t, out);
    CheckSizeRange(t, out);
    CheckConnections(t, BuildZoneGraph(t), options.importLosses.zonesLosingPassages, out);
    CheckExistence(t, out);
    CheckZonesAsGame(t, out);
    CheckTreasure(t, out);
    CheckOverlap(t, out);
    CheckBalance(t, a.balance, out);
    for (const std::string& line : options.importLosses.lines)
        out.push_back(Make(finding_id::kImportLoss, Severity::Warning, line, {{"loss", line}}));
    ReportSymmetry(a.balance, out);
    return a;
}

std::vector<Finding> Analyse(const TRmg& t, const AnalysisOptions& options)
{
    return AnalyseTemplate(t, options).findings;
}

}  // namespace zw
