#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Fixtures.h"
#include "analysis/Rules.h"
#include "analysis/ZoneCheck.h"
#include "model/Check.h"
#include "support/ResultAssert.h"
#include "table/Compile.h"
#include "table/Import.h"

namespace zw {
namespace {

using test::Duel;
using test::Has;
using test::Link;
using test::Treasure;

TRmg Changed(const std::function<void(TRmg&)>& change) {
    TRmg t = Duel();
    change(t);
    return t;
}

// Where a finding's rule stands in the table; the table's size for an id
// it does not hold.
size_t RuleIndex(const std::string& id) {
    const std::span<const analysis::Rule> rules = analysis::Rules();
    size_t k = 0;
    while (k < rules.size() && rules[k].id != id)
        ++k;
    return k;
}

TEST(Rules, EachRuleHasItsOwnIdACheckAndHelp) {
    std::set<std::string> ids;
    for (const analysis::Rule& rule : analysis::Rules()) {
        SCOPED_TRACE(rule.id);
        EXPECT_TRUE(ids.insert(rule.id).second) << "the id is the table's twice";
        EXPECT_FALSE(std::string(rule.id).empty());
        EXPECT_NE(rule.check, nullptr);
        EXPECT_FALSE(std::string(rule.help).empty());
    }
}

TEST(Findings, TheCleanTemplateOnlyReportsItsSymmetry) {
    const std::vector<Finding> f = Analyse(Duel());
    ASSERT_EQ(test::Ids(f), std::vector<std::string>{"symmetry"});
    EXPECT_EQ(f[0].severity, Severity::Info);
    EXPECT_EQ(f[0].message, "Равноценные игроки: 1, 2");
    EXPECT_EQ(f[0].zones, (std::vector<int>{0, 1}));
}

// Each case shows a finding on a broken template and its absence once the
// template is corrected, with the zones and connections it names.
TEST(Findings, EachIdAppearsAndGoesAwayWhenCorrected) {
    struct Case {
        const char* id;
        Severity severity;
        TRmg broken, corrected;
        std::vector<int> zones, connections;
        std::string message;
        AnalysisOptions options = {};
    };
    TConnection border = Link(0, 2);
    border.Passages[0].PassageKind = 2;
    const Case cases[] = {
        {"players",
         Severity::Error,
         Changed([](TRmg& t) { t.Zones[1].ZoneKind = 1; }),
         Duel(),
         {},
         {},
         "Обнаружена логическая ошибка.\rУ игрока 2 нет стартовой локации"},
        {"zone-dialog",
         Severity::Error,
         Changed([](TRmg& t) {
             t.Zones[2].Treasure[1] = {7000, 6000, 1};
         }),
         Duel(),
         {2},
         {},
         "Локация 3: Группа сокровищ #2, минимальная богатость больше максимальной"},
        {"name",
         Severity::Error,
         Changed([](TRmg& t) { t.Name = "Two\tplayers"; }),
         Changed([](TRmg& t) { t.Name = "Two players"; }),
         {},
         {},
         "Название шаблона не может содержать табуляцию или перевод строки."},
        {"size-range",
         Severity::Error,
         Changed([](TRmg& t) { t.MinSize = 9, t.MaxSize = 4; }),
         Duel(),
         {},
         {},
         "Не выбран ни один размер карты: в диапазон [9, 4] не входит ни один размер"},
        {"unreachable",
         Severity::Warning,
         Changed([](TRmg& t) {
             t.Zones.push_back(Treasure(0, 6)), t.Zones.push_back(Treasure(3, 6));
             t.Connections.push_back(Link(4, 3));
         }),
         Changed([](TRmg& t) {
             t.Zones.push_back(Treasure(0, 6)), t.Zones.push_back(Treasure(3, 6));
             t.Connections.push_back(Link(4, 3)), t.Connections.push_back(Link(4, 2));
         }),
         {3, 4},
         {},
         "Ни из одной стартовой локации не попасть в локации: 4, 5"},
        {"isolated",
         Severity::Warning,
         Changed([](TRmg& t) { t.Zones.push_back(Treasure(9, 9)); }),
         Changed([](TRmg& t) { t.Zones.push_back(Treasure(9, 9)), t.Connections.push_back(Link(3, 1)); }),
         {3},
         {},
         "Локация 4 не соединена ни с одной другой локацией"},
        {"self-connection",
         Severity::Warning,
         Changed([](TRmg& t) { t.Connections.push_back(Link(2, 2)); }),
         Duel(),
         {2},
         {2},
         "Переход 3 соединяет локацию 3 с ней самой"},
        {"duplicate-connection",
         Severity::Warning,
         Changed([](TRmg& t) { t.Connections.push_back(Link(2, 0)); }),
         Duel(),
         {0, 2},
         {0, 2},
         "Локации 1 и 3 соединены несколькими переходами: 1, 3"},
        {"never-exists",
         Severity::Warning,
         Changed([](TRmg& t) { t.Zones[2].ExistenceMode = 2, t.Zones[2].MinTotal = 3; }),
         Changed([](TRmg& t) { t.Zones[2].ExistenceMode = 2, t.Zones[2].MinTotal = 2; }),
         {2},
         {},
         "Локация 3 не существует ни в одной игре по этому шаблону: людей от 1 до 8, игроков всего от 3 до 8"},
        {"passage-never",
         Severity::Warning,
         Changed([](TRmg& t) {
             t.Connections[1].Passages[0].AutoConditions = false, t.Connections[1].Passages[0].MinHumans = 3;
         }),
         Changed([](TRmg& t) { t.Connections[1].Passages[0].AutoConditions = false; }),
         {1, 2},
         {1},
         "Проход 1 перехода 2 не существует ни в одной игре по этому шаблону: людей от 3 до 8, игроков всего от 1 "
         "до 8"},
        {"terrain-without-town",
         Severity::Warning,
         Changed([](TRmg& t) { t.Zones[2].TerrainMatchesTown = true; }),
         Changed([](TRmg& t) { t.Zones[2].TerrainMatchesTown = true, t.Zones[2].TownMode = 1; }),
         {2},
         {},
         "Локация 3: Территория совпадает по типу с замком, которого нет"},
        {"no-monster-types",
         Severity::Warning,
         Changed([](TRmg& t) { t.Zones[2].MonsterTypes = {}; }),
         Changed([](TRmg& t) { t.Zones[2].MonsterTypes = {}, t.Zones[2].MonsterStrength = 0; }),
         {2},
         {},
         "Локация 3: Нет допустимых типов монстров"},
        {"empty-treasure",
         Severity::Warning,
         Changed([](TRmg& t) { t.Zones[2].Treasure = {}; }),
         Changed([](TRmg& t) {
             t.Zones[2].Treasure = {}, t.Zones[2].Treasure[2] = {100, 500, 1};
         }),
         {2},
         {},
         "В локации 3 нет сокровищ: все три группы пусты"},
        {"overlap",
         Severity::Warning,
         Changed([](TRmg& t) { t.Zones[2].GridX = 1, t.Zones[2].GridY = -1; }),
         Changed([](TRmg& t) { t.Zones[2].GridX = 2, t.Zones[2].GridY = -1; }),
         {0, 2},
         {},
         "Локации 1, 3 стоят на одном узле сетки или на соседних узлах"},
        {"unbalanced",
         Severity::Warning,
         Changed([](TRmg& t) { t.Zones[1].Mines[6] = 1; }),
         Changed([](TRmg& t) { t.Zones[1].Mines[6] = 1, t.Zones[0].Mines[6] = 1; }),
         {1},
         {},
         "Доли игроков 1, 2 неравны:\rшахты: Золото — 0, 1.\rРазницу дают локации 2."},
        {"import-loss",
         Severity::Warning,
         Duel(),
         Duel(),
         {},
         {},
         "Столбцы 16, 17: 3 ячейки в строках 2–4",
         AnalysisOptions{{{"Столбцы 16, 17: 3 ячейки в строках 2–4"}}, {}}},
        {"symmetry",
         Severity::Info,
         Duel(),
         Changed([](TRmg& t) { t.Zones[0].Size = 20; }),
         {0, 1},
         {},
         "Равноценные игроки: 1, 2"},
        {"symmetry-incomplete",
         Severity::Info,
         Duel(),
         Duel(),
         {},
         {},
         "Симметрия игроков проверена не до конца: шаблон слишком сложен для быстрой проверки, и часть "
         "равноценных игроков может быть не найдена",
         AnalysisOptions{{}, {1}}},
    };
    // One case for each rule of the table, in the table's order.
    const std::span<const analysis::Rule> rules = analysis::Rules();
    ASSERT_EQ(std::size(cases), rules.size());
    for (size_t k = 0; k < rules.size(); ++k) {
        EXPECT_EQ(cases[k].id, std::string(rules[k].id));
        EXPECT_EQ(cases[k].severity, rules[k].severity) << rules[k].id;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::vector<Finding> broken = Analyse(c.broken, c.options);
        const Finding* f = test::First(broken, c.id);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->severity, c.severity);
        EXPECT_EQ(f->message, c.message);
        EXPECT_EQ(f->zones, c.zones);
        EXPECT_EQ(f->connections, c.connections);
        // The findings come in the order of their rules.
        EXPECT_TRUE(std::is_sorted(broken.begin(), broken.end(), [](const Finding& x, const Finding& y) {
            return RuleIndex(x.id) < RuleIndex(y.id);
        }));
        // The two rules that report what the options say go away without them.
        const bool fromOptions = std::string(c.id) == "import-loss" || std::string(c.id) == "symmetry-incomplete";
        const std::vector<Finding> corrected = Analyse(c.corrected, fromOptions ? AnalysisOptions{} : c.options);
        EXPECT_FALSE(Has(corrected, c.id));
    }
}

// A zone whose only passage entry names a zone the table does not have is
// isolated by the import and says so; a zone the table joins to nothing
// keeps the plain message.
TEST(Findings, ZoneIsolatedByTheImportSaysSo) {
    TRmg source = Duel();
    source.Zones.push_back(Treasure(9, 0));   // zone 4, joined to zone 3 only
    source.Zones.push_back(Treasure(12, 0));  // zone 5, joined to nothing
    source.Connections.push_back(Link(2, 3));
    std::vector<TableRow> rows = BuildTemplateRows(source, "T");
    int changed = 0;
    for (TableRow& row : rows)
        if ((row[76] == "3" && row[77] == "4") || (row[76] == "4" && row[77] == "3")) {
            row[row[76] == "3" ? 76 : 77] = "9";  // the passage 3-4 becomes 9-4
            ++changed;
        }
    ASSERT_EQ(changed, 1);
    std::string block;
    AppendRows(block, rows);
    GraphLayout layout;
    AnalysisOptions options;
    TRmg t;
    ASSERT_TRUE(test::Ok(ImportBlock(block, 1, layout, &options.importLosses), t));
    EXPECT_EQ(options.importLosses.zonesLosingPassages, std::vector<int>{3});

    const std::vector<Finding> f = Analyse(t, options);
    std::vector<std::string> isolated;
    for (const Finding& x : f)
        if (x.id == "isolated")
            isolated.push_back(x.message);
    EXPECT_EQ(isolated, (std::vector<std::string>{"Локация 4 не соединена ни с одной другой локацией (переходы не "
                                                  "перенесены при импорте, см. import-loss)",
                                                  "Локация 5 не соединена ни с одной другой локацией"}));
    EXPECT_TRUE(Has(f, "import-loss"));
}

TEST(Findings, SymmetrySearchThatGivesUpSaysSo) {
    AnalysisOptions tight;
    tight.symmetry.maxWork = 1;
    const std::vector<Finding> f = Analyse(Duel(), tight);
    EXPECT_EQ(test::Ids(f), std::vector<std::string>{"symmetry-incomplete"});
    EXPECT_FALSE(Has(Analyse(Duel()), "symmetry-incomplete"));
}

// Every failure of the players' rules, in the order the check meets them;
// the first is the check's own message.
TEST(Findings, PlayersReportsEveryFailure) {
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = 1;  // three players
    t.Zones = {test::Start(1, 0, 0), test::Start(1, 3, 0),  Treasure(6, 0),
               test::Start(1, 9, 0), test::Start(5, 12, 0), Treasure(15, 0)};
    t.Zones[2].Owner = 4;
    t.Zones[5].Owner = 4;
    std::vector<Finding> players;
    for (const Finding& f : Analyse(t))
        if (f.id == "players")
            players.push_back(f);
    const std::string head = "Обнаружена логическая ошибка.\rУ игрока ";
    ASSERT_EQ(players.size(), 5u);
    EXPECT_EQ(players[0].message, chkerror(t).error());
    EXPECT_EQ(players[0].message, head + "1 больше одной стартовой локации");
    EXPECT_EQ(players[0].zones, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(players[1].message, head + "4 есть замки, но этого игрока на карте нет");
    EXPECT_EQ(players[1].zones, (std::vector<int>{2, 5}));
    EXPECT_EQ(players[2].message, head + "5 есть замки, но этого игрока на карте нет");
    EXPECT_EQ(players[2].zones, (std::vector<int>{4}));
    EXPECT_EQ(players[3].message, head + "2 нет стартовой локации");
    EXPECT_EQ(players[4].message, head + "3 нет стартовой локации");
    EXPECT_EQ(players[4].Argument("player"), "3");

    // Values only files and tables hold.
    t = Duel();
    t.PlayerCountIndex = 9;
    t.Zones[2].ZoneKind = 0;
    players.clear();
    for (const Finding& f : Analyse(t))
        if (f.id == "players")
            players.push_back(f);
    ASSERT_GE(players.size(), 2u);
    EXPECT_EQ(players[0].message, chkerror(t).error());
    // A start zone without an owner is the zone dialog's to report, once.
    for (const Finding& f : players)
        EXPECT_EQ(f.zones, std::vector<int>{}) << f.message;
    const std::vector<Finding> all = Analyse(t);
    const Finding* dialog = test::First(all, "zone-dialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->zones, std::vector<int>{2});
    EXPECT_EQ(dialog->Argument("check"), "1");
}

// Two of the zone dialog's checks are warnings of their own: the game plays
// such zones. The dialog's checks stay as they are; the analysis reports the
// next check the zone fails, if any, as zone-dialog.
TEST(Findings, WhatTheGamePlaysIsNoError) {
    TRmg t = Duel();
    t.Zones[2].TerrainMatchesTown = true;  // and the zone has no town
    t.Zones[2].MonsterTypes = {};
    EXPECT_EQ(FirstFailingZoneCheck(t.Zones[2]), 4);
    std::vector<Finding> f = Analyse(t);
    EXPECT_FALSE(Has(f, "zone-dialog"));
    EXPECT_TRUE(Has(f, "terrain-without-town"));
    EXPECT_TRUE(Has(f, "no-monster-types"));

    t.Zones[2].MonsterStrength = 0;  // no monsters: no types needed
    f = Analyse(t);
    EXPECT_FALSE(Has(f, "no-monster-types"));
    EXPECT_TRUE(Has(f, "terrain-without-town"));
    for (const Finding& x : f)
        EXPECT_NE(x.severity, Severity::Error) << x.message;

    t.Zones[2].Treasure[0] = {9, 1, 1};  // a check that is a rule
    f = Analyse(t);
    const Finding* dialog = test::First(f, "zone-dialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Argument("check"), "9");
}

TEST(Findings, DecisionsWhereTheRulesAreSilent) {
    // No start zone at all: nothing is unreachable (the players finding says it).
    TRmg t = Duel();
    t.Zones[0].ZoneKind = t.Zones[1].ZoneKind = 1;
    EXPECT_FALSE(Has(Analyse(t), "unreachable"));

    // An isolated zone is isolated, not also unreachable; a zone joined only
    // to itself is isolated and has a self-connection, not a duplicate.
    t = Duel();
    t.Zones.push_back(Treasure(9, 9));
    t.Connections.push_back(Link(3, 3));
    t.Connections.push_back(Link(3, 3));
    const std::vector<Finding> f = Analyse(t);
    EXPECT_TRUE(Has(f, "isolated"));
    EXPECT_FALSE(Has(f, "unreachable"));
    EXPECT_FALSE(Has(f, "duplicate-connection"));
    int selfConnections = 0;
    for (const Finding& x : f)
        selfConnections += x.id == "self-connection";
    EXPECT_EQ(selfConnections, 2);

    // A passage of a zone that never exists is covered by the zone's finding.
    t = Duel();
    t.Zones[2].ExistenceMode = 1;
    t.Zones[2].Owner = 4;  // exists with player 4, who is not on a 2-player map
    t.Zones[2].TownMode = 1;
    const std::vector<Finding> g = Analyse(t);
    EXPECT_TRUE(Has(g, "never-exists"));
    EXPECT_FALSE(Has(g, "passage-never"));

    // No player may be human: no game at all, left to the template dialog.
    t = Duel();
    t.PlayerKinds[0] = t.PlayerKinds[1] = 1;
    t.Zones[2].ExistenceMode = 2, t.Zones[2].MinTotal = 5;
    EXPECT_FALSE(Has(Analyse(t), "never-exists"));

    // No size ticked in the template dialog: [0, 0].
    t = Duel();
    t.MinSize = t.MaxSize = 0;
    EXPECT_TRUE(Has(Analyse(t), "size-range"));
    t.MinSize = t.MaxSize = 3;  // between two sizes
    EXPECT_TRUE(Has(Analyse(t), "size-range"));
    t.MinSize = t.MaxSize = 18;
    EXPECT_FALSE(Has(Analyse(t), "size-range"));
}

TEST(Findings, AutomaticPassageConditionsFollowTheZonesCompilingRefreshes) {
    // Zone 3 exists only with player 3, whom a 3-player template has: it
    // exists in 3-player games, whatever stale numbers it holds.
    TRmg t = Duel();
    t.PlayerCountIndex = 1;
    t.Zones.push_back(test::Start(3, 0, 6));
    t.Connections.push_back(Link(3, 2));
    t.Zones[2].Owner = 3, t.Zones[2].TownMode = 1, t.Zones[2].ExistenceMode = 1;
    t.Zones[2].MinTotal = t.Zones[2].MaxTotal = 1;
    std::vector<Finding> f = Analyse(t);
    EXPECT_FALSE(Has(f, "never-exists"));
    EXPECT_FALSE(Has(f, "passage-never"));

    // Zone 5 exists in 2-player games only; each zone exists somewhere, but
    // an automatic passage between them takes 3 players at least and 2 at
    // most.
    TZone two = Treasure(6, 6);
    two.ExistenceMode = 2;
    two.MinHumans = 1, two.MaxHumans = 8, two.MinTotal = 2, two.MaxTotal = 2;
    t.Zones.push_back(two);
    t.Connections.push_back(Link(2, 4));
    t.Connections.push_back(Link(1, 4));
    f = Analyse(t);
    EXPECT_FALSE(Has(f, "never-exists"));
    const Finding* never = test::First(f, "passage-never");
    ASSERT_TRUE(never);
    EXPECT_EQ(never->connections, std::vector<int>{3});
    EXPECT_EQ(never->Argument("minTotal"), "3");
    EXPECT_EQ(never->Argument("maxTotal"), "2");
}

TEST(Findings, OverlapGroupsZonesAndStaysWithinTheGrid) {
    TRmg t = Duel();
    t.Zones = {Treasure(0, 0),
               Treasure(1, 1),
               Treasure(2, 2),
               Treasure(0, 0),
               Treasure(INT32_MAX, INT32_MIN),
               Treasure(INT32_MIN, INT32_MAX),
               Treasure(INT32_MAX, INT32_MAX),
               Treasure(10, 10)};
    t.Connections.clear();
    std::vector<Finding> overlaps;
    for (const Finding& f : Analyse(t))
        if (f.id == "overlap")
            overlaps.push_back(f);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0].zones, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Findings, AnalysisNeverChangesTheTemplate) {
    TRmg t = Duel();
    t.Zones[2].ExistenceMode = 0;
    t.Zones[2].MinTotal = 7;  // compiling would refresh it
    const TRmg before = t;
    AnalyseTemplate(t);
    EXPECT_EQ(t, before);
}

}  // namespace
}  // namespace zw
