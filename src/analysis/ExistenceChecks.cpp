// never-exists and passage-never: zones and passages whose existence
// conditions hold in no game the template allows.
#include <QtGlobal>

#include "analysis/Checks.h"
#include "analysis/Existence.h"
#include "analysis/Text.h"
#include "model/Ranges.h"

namespace zw::analysis {

namespace {

std::vector<FindingArgument> NumberArguments(const ExistenceNumbers& n) {
    return {{"minHumans", std::to_string(n[0])},
            {"maxHumans", std::to_string(n[1])},
            {"minTotal", std::to_string(n[2])},
            {"maxTotal", std::to_string(n[3])}};
}

bool NeverExists(const TRmg& t, const TZone& z, GameSet allowed) {
    return GamesWithin(ZoneExistenceNumbers(t, z), allowed) == 0;
}

}  // namespace

// The numbers are those compiling writes. A template in which no player
// may be human allows no game at all; that is left to the template dialog,
// which refuses it, rather than reported for every zone.
void CheckNeverExists(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    const GameSet allowed = AllowedGames(t);
    if (allowed == 0)
        return;
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        const ExistenceNumbers n = ZoneExistenceNumbers(t, t.Zones[i]);
        if (GamesWithin(n, allowed) != 0)
            continue;
        std::vector<FindingArgument> args = NumberArguments(n);
        const std::string zone = std::to_string(i + 1);
        std::string message = Tr(QT_TRANSLATE_NOOP("Analysis",
                                                   "Локация %1 не существует ни в одной игре по этому шаблону: "
                                                   "людей от %2 до %3, игроков всего от %4 до %5"),
                                 {zone, args[0].value, args[1].value, args[2].value, args[3].value});
        args.insert(args.begin(), FindingArgument{"zone", zone});
        out.push_back(Make(std::move(message), std::move(args), {static_cast<int>(i)}));
    }
}

// As never-exists; a passage next to a zone that never exists is not
// reported: the zone's finding says it.
void CheckPassageNever(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    const GameSet allowed = AllowedGames(t);
    if (allowed == 0)
        return;
    std::vector<bool> never(t.Zones.size());
    for (size_t i = 0; i < t.Zones.size(); ++i)
        never[i] = NeverExists(t, t.Zones[i], allowed);
    for (size_t k = 0; k < t.Connections.size(); ++k) {
        const TConnection& c = t.Connections[k];
        if (!HasValidEnds(t, c) || never[static_cast<size_t>(c.ZoneA)] || never[static_cast<size_t>(c.ZoneB)])
            continue;
        for (int p = 0; p < EffectivePassageCount(c); ++p) {
            const ExistenceNumbers n = PassageExistenceNumbers(t, c, p);
            if (GamesWithin(n, allowed) != 0)
                continue;
            std::vector<FindingArgument> args = NumberArguments(n);
            const std::string passage = std::to_string(p + 1), connection = std::to_string(k + 1);
            std::string message =
                Tr(QT_TRANSLATE_NOOP("Analysis",
                                     "Проход %1 перехода %2 не существует ни в одной игре по этому шаблону: "
                                     "людей от %3 до %4, игроков всего от %5 до %6"),
                   {passage, connection, args[0].value, args[1].value, args[2].value, args[3].value});
            args.insert(args.begin(), {{"passage", passage}, {"connection", connection}});
            out.push_back(Make(std::move(message), std::move(args), {c.ZoneA, c.ZoneB}, {static_cast<int>(k)}));
        }
    }
}

}  // namespace zw::analysis
