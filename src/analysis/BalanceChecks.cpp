// unbalanced, symmetry and symmetry-incomplete: findings of the balance
// report; import-loss, what the import reported it could not keep.
#include <cmath>
#include <functional>
#include <map>

#include <QtGlobal>
#include "analysis/Analyse.h"

#include "analysis/Checks.h"
#include "analysis/Text.h"
#include "i18n/Translate.h"
#include "model/Tables.h"

namespace zw::analysis {

namespace {

std::string Figure(double v) {
    if (std::abs(v) < 9e15 && v == std::floor(v))
        return std::to_string(static_cast<int64_t>(v));
    std::string s = std::to_string(std::round(v * 10) / 10);
    s.erase(s.find('.') + 2);
    return s;
}

}  // namespace

// One finding for all totals (zones, size, castles, towns, mines of wood,
// of ore, of the rare resources, of gold, treasure) whose largest and
// smallest value among the players differ by more than kUnbalancedShare of
// the largest: one line per such total with every player's figure, and the
// zones that make the difference. The four rare resources (mercury, sulfur,
// crystals, gems) count together: templates often give each player a
// different one on purpose, as each town needs its own.
//
// The zones that make the difference: each territory zone counts by what
// it adds to those totals; zones that add the same are paired off across
// the players as far as every player has one, and the zones left over that
// add anything are the difference.
void CheckBalance(const RuleInput& in, std::vector<Finding>& out) {
    const TRmg& t = in.t;
    const BalanceReport& b = in.balance;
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
    totals.push_back({Tr(QT_TRANSLATE_NOOP("Analysis", "шахты редких ресурсов")),
                      [](const ZoneFigures& f) { return double(f.mines[1] + f.mines[3] + f.mines[4] + f.mines[5]); }});
    totals.push_back(mines(6));  // gold
    totals.push_back(
        {Tr(QT_TRANSLATE_NOOP("Analysis", "ценность сокровищ")), [](const ZoneFigures& f) { return f.treasure; }});

    std::vector<const Total*> uneven;
    std::vector<std::string> lines;
    std::vector<FindingArgument> arguments;
    for (const Total& total : totals) {
        double high = 0, low = 0;
        std::string figures;
        for (size_t i = 0; i < b.players.size(); ++i) {
            const double v = total.value(b.players[i].totals);
            high = i == 0 ? v : std::max(high, v);
            low = i == 0 ? v : std::min(low, v);
            figures += (i ? ", " : "") + Figure(v);
        }
        if (high <= 0 || high - low <= kUnbalancedShare * high)
            continue;
        uneven.push_back(&total);
        lines.push_back(Tr(QT_TRANSLATE_NOOP("Analysis", "%1 — %2"), {total.name, figures}));
        arguments.push_back({"total", total.name});
        arguments.push_back({"values", figures});
    }
    if (uneven.empty())
        return;

    // Territory zones by what they add to the uneven totals, per player.
    std::map<std::vector<double>, std::vector<std::vector<int>>> alike;
    for (size_t i = 0; i < b.players.size(); ++i)
        for (int z : b.players[i].territory) {
            const ZoneFigures f = FiguresOf(t.Zones[static_cast<size_t>(z)]);
            std::vector<double> key;
            for (const Total* total : uneven)
                key.push_back(total->value(f));
            std::vector<std::vector<int>>& zones = alike[key];
            zones.resize(b.players.size());
            zones[i].push_back(z);
        }
    std::vector<int> difference;
    for (const auto& [key, zones] : alike) {
        if (std::all_of(key.begin(), key.end(), [](double v) { return v == 0; }))
            continue;  // adds nothing to them
        size_t paired = zones.front().size();
        for (const std::vector<int>& own : zones)
            paired = std::min(paired, own.size());
        for (const std::vector<int>& own : zones)
            difference.insert(difference.end(), own.begin() + static_cast<std::ptrdiff_t>(paired), own.end());
    }
    std::sort(difference.begin(), difference.end());

    std::vector<int> players;
    for (const PlayerBalance& p : b.players)
        players.push_back(p.player);
    const std::string playerList = PlayerList(players), zones = NumberList(difference);
    std::string message = Tr(QT_TRANSLATE_NOOP("Analysis", "Доли игроков %1 неравны:"), {playerList});
    for (size_t k = 0; k < lines.size(); ++k)
        message += "\r" + lines[k] + (k + 1 < lines.size() ? ";" : ".");
    message += "\r" + Tr(QT_TRANSLATE_NOOP("Analysis", "Разницу дают локации %1."), {zones});
    arguments.insert(arguments.begin(), {"players", playerList});
    arguments.push_back({"zones", zones});
    out.push_back(Make(std::move(message), std::move(arguments), std::move(difference)));
}

void CheckImportLoss(const RuleInput& in, std::vector<Finding>& out) {
    for (const std::string& line : in.options.importLosses.lines)
        out.push_back(Make(line, {{"loss", line}}));
}

void CheckSymmetry(const RuleInput& in, std::vector<Finding>& out) {
    const BalanceReport& b = in.balance;
    for (const std::vector<int>& group : b.symmetry) {
        if (group.size() < 2)
            continue;
        std::vector<int> zones;
        for (const PlayerBalance& p : b.players)
            if (std::find(group.begin(), group.end(), p.player) != group.end())
                zones.insert(zones.end(), p.startZones.begin(), p.startZones.end());
        std::sort(zones.begin(), zones.end());
        const std::string players = PlayerList(group);
        out.push_back(Make(Tr(QT_TRANSLATE_NOOP("Analysis", "Равноценные игроки: %1"), {players}),
                           {{"players", players}}, std::move(zones)));
    }
}

void CheckSymmetryIncomplete(const RuleInput& in, std::vector<Finding>& out) {
    if (!in.balance.symmetryComplete)
        out.push_back(
            Make(Tr(QT_TRANSLATE_NOOP("Analysis",
                                      "Симметрия игроков проверена не до конца: шаблон слишком сложен для быстрой "
                                      "проверки, и часть равноценных игроков может быть не найдена"))));
}

}  // namespace zw::analysis
