// unbalanced, symmetry and symmetry-incomplete: findings of the balance
// report.
#include <cmath>
#include <functional>

#include "analysis/Analyse.h"
#include <QtGlobal>

#include "analysis/Checks.h"
#include "analysis/Text.h"
#include "i18n/Translate.h"
#include "model/Tables.h"

namespace zw::analysis {

namespace {

std::string Figure(double v)
{
    if (std::abs(v) < 9e15 && v == std::floor(v))
        return std::to_string(static_cast<int64_t>(v));
    std::string s = std::to_string(std::round(v * 10) / 10);
    s.erase(s.find('.') + 2);
    return s;
}

std::vector<int> StartZones(const PlayerBalance& a, const PlayerBalance& b)
{
    std::vector<int> zones = a.startZones;
    zones.insert(zones.end(), b.startZones.begin(), b.startZones.end());
    std::sort(zones.begin(), zones.end());
    return zones;
}

}  // namespace

// One finding per total (zones, size, castles, towns, mines of wood, of
// ore, of the rare resources, of gold, treasure) whose largest and smallest
// value among the players differ by more than kUnbalancedShare of the
// largest; it names the two players. The four rare resources (mercury,
// sulfur, crystals, gems) count together: templates often give each player
// a different one on purpose, as each town needs its own.
void CheckBalance(const BalanceReport& b, std::vector<Finding>& out)
{
    if (b.players.size() < 2)
        return;
    struct Total {
        std::string name;
        std::function<double(const ZoneFigures&)> value;
    };
    std::vector<Total> totals = {
        {Tr(QT_TRANSLATE_NOOP("Analysis", "число локаций")), [](const ZoneFigures& f) { return double(f.zones); }},
        {Tr(QT_TRANSLATE_NOOP("Analysis", "общий размер")), [](const ZoneFigures& f) { return double(f.size); }},
        {Tr(QT_TRANSLATE_NOOP("Analysis", "городов с фортом")), [](const ZoneFigures& f) { return double(f.castles); }},
        {Tr(QT_TRANSLATE_NOOP("Analysis", "городов без форта")), [](const ZoneFigures& f) { return double(f.towns); }},
    };
    const auto mines = [](size_t r) {
        return Total{Tr(QT_TRANSLATE_NOOP("Analysis", "шахты: %1"), {translate("Tables", ResourceNames[r])}),
                     [r](const ZoneFigures& f) { return double(f.mines[r]); }};
    };
    totals.push_back(mines(0));  // wood
    totals.push_back(mines(2));  // ore
    totals.push_back({Tr(QT_TRANSLATE_NOOP("Analysis", "шахты редких ресурсов")), [](const ZoneFigures& f) {
                          return double(f.mines[1] + f.mines[3] + f.mines[4] + f.mines[5]);
                      }});
    totals.push_back(mines(6));  // gold
    totals.push_back({Tr(QT_TRANSLATE_NOOP("Analysis", "ценность сокровищ")), [](const ZoneFigures& f) { return f.treasure; }});

    for (const Total& total : totals) {
        size_t most = 0, least = 0;
        for (size_t i = 1; i < b.players.size(); ++i) {
            const double v = total.value(b.players[i].totals);
            if (v > total.value(b.players[most].totals))
                most = i;
            if (v < total.value(b.players[least].totals))
                least = i;
        }
        const double high = total.value(b.players[most].totals), low = total.value(b.players[least].totals);
        if (high <= 0 || high - low <= kUnbalancedShare * high)
            continue;
        const PlayerBalance& p = b.players[most];
        const PlayerBalance& q = b.players[least];
        const std::string pn = std::to_string(p.player), qn = std::to_string(q.player);
        const std::string pv = Figure(high), qv = Figure(low);
        out.push_back(Make(finding_id::kUnbalanced, Severity::Warning,
                           Tr(QT_TRANSLATE_NOOP("Analysis", "Доли игроков неравны, %1: у игрока %2 — %3, у игрока %4 — %5"),
                              {total.name, pn, pv, qn, qv}),
                           {{"total", total.name}, {"player", pn}, {"value", pv}, {"otherPlayer", qn},
                            {"otherValue", qv}},
                           StartZones(p, q)));
    }
}

void ReportSymmetry(const BalanceReport& b, std::vector<Finding>& out)
{
    for (const std::vector<int>& group : b.symmetry) {
        if (group.size() < 2)
            continue;
        std::vector<int> zones;
        for (const PlayerBalance& p : b.players)
            if (std::find(group.begin(), group.end(), p.player) != group.end())
                zones.insert(zones.end(), p.startZones.begin(), p.startZones.end());
        std::sort(zones.begin(), zones.end());
        const std::string players = PlayerList(group);
        out.push_back(Make(finding_id::kSymmetry, Severity::Info, Tr(QT_TRANSLATE_NOOP("Analysis", "Равноценные игроки: %1"), {players}),
                           {{"players", players}}, std::move(zones)));
    }
    if (!b.symmetryComplete)
        out.push_back(Make(finding_id::kSymmetryIncomplete, Severity::Info,
                           Tr(QT_TRANSLATE_NOOP("Analysis", "Симметрия игроков проверена не до конца: шаблон слишком сложен для быстрой "
                              "проверки, и часть равноценных игроков может быть не найдена"))));
}

}  // namespace zw::analysis
