// players, zone-dialog, name and size-range: what stops a template from
// being compiled or used; terrain-without-town and no-monster-types.
#include <array>
#include <bit>
#include <map>

#include <QtGlobal>

#include "analysis/Checks.h"
#include "analysis/Text.h"
#include "analysis/ZoneCheck.h"
#include "model/Ranges.h"
#include "model/Tables.h"
#include "table/Compile.h"

namespace zw::analysis {

namespace {

std::string Logical(const std::string& text) {
    return Tr(QT_TRANSLATE_NOOP("Analysis", "Обнаружена логическая ошибка.")) + "\r" + text;
}

Finding PlayerFinding(std::string text, std::vector<FindingArgument> arguments, std::vector<int> zones = {}) {
    return Make(Logical(text), std::move(arguments), std::move(zones));
}

}  // namespace

// The rules of the consistency check, in its order, without stopping at the
// first failure. The first finding is the check's own message, unless the
// check stops at a start zone without an owner: that is the zone dialog's
// first check, which zone-dialog reports for the zone. A player's
// second start zone and an absent player's zones each give one finding per
// player, listing every zone concerned, placed where the check meets the
// first of them.
void CheckPlayers(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    if (t.PlayerCountIndex < 0 || t.PlayerCountIndex > 6) {
        const std::string count = std::to_string(int64_t{t.PlayerCountIndex} + 2);
        out.push_back(PlayerFinding(Tr(QT_TRANSLATE_NOOP("Analysis", "Недопустимое количество игроков: %1"), {count}),
                                    {{"players", count}}));
    }
    const int players = EffectivePlayerCount(t);

    std::array<int, 9> firstStart;
    firstStart.fill(-1);
    std::map<int32_t, size_t> twice, absent;  // player -> its finding in `out`
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        const TZone& z = t.Zones[i];
        const int zone = static_cast<int>(i);
        if (z.ZoneKind == 0) {
            // A start zone without an owner fails the zone dialog's first
            // check, and zone-dialog reports it.
            if (!IsPlayer(z.Owner))
                continue;
            int& first = firstStart[static_cast<size_t>(z.Owner)];
            if (first < 0) {
                first = zone;
            } else if (auto it = twice.find(z.Owner); it != twice.end()) {
                out[it->second].zones.push_back(zone);
            } else {
                const std::string player = std::to_string(z.Owner);
                twice[z.Owner] = out.size();
                out.push_back(PlayerFinding(
                    Tr(QT_TRANSLATE_NOOP("Analysis", "У игрока %1 больше одной стартовой локации"), {player}),
                    {{"player", player}}, {first, zone}));
            }
        }
        if (z.Owner > players) {
            if (auto it = absent.find(z.Owner); it != absent.end()) {
                out[it->second].zones.push_back(zone);
            } else {
                const std::string player = std::to_string(z.Owner);
                absent[z.Owner] = out.size();
                out.push_back(PlayerFinding(
                    Tr(QT_TRANSLATE_NOOP("Analysis", "У игрока %1 есть замки, но этого игрока на карте нет"), {player}),
                    {{"player", player}}, {zone}));
            }
        }
    }
    for (int p = 1; p <= players; ++p)
        if (firstStart[static_cast<size_t>(p)] < 0) {
            const std::string player = std::to_string(p);
            out.push_back(
                PlayerFinding(Tr(QT_TRANSLATE_NOOP("Analysis", "У игрока %1 нет стартовой локации"), {player}),
                              {{"player", player}}));
        }
}

namespace {

// Two of the dialog's checks guard the dialog, not the game: a template
// that fails them compiles and plays.
constexpr int kTerrainWithoutTown = 7;
constexpr int kNoMonsterTypes = 4;

Finding ZoneFinding(size_t zone, int check) {
    const std::string number = std::to_string(zone + 1);
    return Make(Tr(QT_TRANSLATE_NOOP("Analysis", "Локация %1: %2"), {number, ZoneCheckText(check)}),
                {{"zone", number}, {"check", std::to_string(check)}}, {static_cast<int>(zone)});
}

}  // namespace

void CheckZonesAsDialog(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    const uint32_t gameRules = ~((uint32_t{1} << kTerrainWithoutTown) | (uint32_t{1} << kNoMonsterTypes));
    for (size_t i = 0; i < t.Zones.size(); ++i)
        if (const uint32_t failing = FailingZoneChecks(t.Zones[i]) & gameRules; failing != 0)
            out.push_back(ZoneFinding(i, std::countr_zero(failing)));
}

void CheckTerrainWithoutTown(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    for (size_t i = 0; i < t.Zones.size(); ++i)
        if (FailingZoneChecks(t.Zones[i]) & (uint32_t{1} << kTerrainWithoutTown))
            out.push_back(ZoneFinding(i, kTerrainWithoutTown));
}

// A zone without monsters needs no monster types.
void CheckNoMonsterTypes(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    for (size_t i = 0; i < t.Zones.size(); ++i)
        if ((FailingZoneChecks(t.Zones[i]) & (uint32_t{1} << kNoMonsterTypes)) &&
            EffectiveMonsterStrength(t.Zones[i].MonsterStrength) != 0)
            out.push_back(ZoneFinding(i, kNoMonsterTypes));
}

void CheckName(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    if (const Result<std::string> name = TableName(t.Name); !name)
        out.push_back(Make(name.error(), {{"name", t.Name}}));
}

// The template dialog ticks the map sizes whose codes lie in the range; a
// range that holds none (the dialog stores [0, 0] then, a file may hold
// MinSize > MaxSize) leaves the template for no map at all.
void CheckSizeRange(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    for (int item = 0; item < 8; ++item) {
        const int32_t code = MapSizeCode(item);
        if (t.MinSize <= code && code <= t.MaxSize)
            return;
    }
    const std::string low = std::to_string(t.MinSize), high = std::to_string(t.MaxSize);
    out.push_back(
        Make(Tr(QT_TRANSLATE_NOOP("Analysis",
                                  "Не выбран ни один размер карты: в диапазон [%1, %2] не входит ни один размер"),
                {low, high}),
             {{"minSize", low}, {"maxSize", high}}));
}

}  // namespace zw::analysis
