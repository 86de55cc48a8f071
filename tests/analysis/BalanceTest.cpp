#include <gtest/gtest.h>

#include "Fixtures.h"

namespace zw {
namespace {

using test::Link;
using test::Start;
using test::Treasure;

// Zones (1-based):        1 (P1) - 3 - 4 - 5 - 2 (P2)
//                                   \_______/
// 1-3 guard 3000; 3-4 guard 6000 or wide; 4-5 border guard 1000 or guard
// 2000; 5-2 guard 2000; 3-5 guard 8000.
TRmg HandComputed() {
    TRmg t = DefaultTemplate;
    TZone s1 = Start(1, 0, 0);
    s1.Size = 20;
    s1.TownMode = 3, s1.PlayerCastles = 1, s1.PlayerTowns = 1;
    s1.Mines = {1, 0, 1, 0, 0, 0, 0};
    s1.Treasure = {TTreasure{500, 3000, 1}, TTreasure{}, TTreasure{}};
    TZone s2 = Start(2, 12, 0);
    s2.Size = 20;
    s2.TownMode = 2;
    s2.Mines = {2, 0, 0, 0, 0, 0, 0};
    s2.MonsterStrength = 3;
    s2.Treasure = {TTreasure{3000, 6000, 6}, TTreasure{}, TTreasure{}};
    TZone a = Treasure(3, 0);  // default treasure: 12500 + 27000 + 15750
    a.Size = 10;
    a.TownMode = 1;
    a.Mines[6] = 1;
    TZone junction = Treasure(6, 0);
    junction.ZoneKind = 2;
    junction.Size = 5;
    TZone b = Treasure(9, 0);
    b.Mines[6] = 2;
    b.Mines[0] = -3;
    t.Zones = {s1, s2, a, junction, b};

    TConnection wide = Link(2, 3, 6000);
    wide.PassageCount = 2;
    wide.Passages[1] = wide.Passages[0];
    wide.Passages[1].PassageKind = 1;
    TConnection border = Link(3, 4, 2000);
    border.PassageCount = 2;
    border.Passages[1] = border.Passages[0];
    border.Passages[1].PassageKind = 2;
    border.Passages[1].GuardStrength = 1000;
    t.Connections = {Link(0, 2, 3000), wide, border, Link(4, 1, 2000), Link(2, 4, 8000)};
    return t;
}

TEST(Balance, HandComputedTwoPlayerTemplate) {
    const BalanceReport r = Balance(HandComputed());
    ASSERT_EQ(r.players.size(), 2u);
    const PlayerBalance& p1 = r.players[0];
    const PlayerBalance& p2 = r.players[1];
    EXPECT_EQ(p1.player, 1);
    EXPECT_EQ(p1.startZones, std::vector<int>{0});
    EXPECT_EQ(p1.start, (ZoneFigures{1, 20, 1, 1, {1, 0, 1, 0, 0, 0, 0}, 1750}));
    EXPECT_EQ(p1.startMonsterStrength, 2);
    EXPECT_EQ(p2.start, (ZoneFigures{1, 20, 1, 0, {2, 0, 0, 0, 0, 0, 0}, 27000}));
    EXPECT_EQ(p2.startMonsterStrength, 3);

    // Hops from zone 1: 3 at 1, 4 and 5 at 2; from zone 2: 5 at 1, 3 and 4 at 2.
    EXPECT_EQ(p1.territory, (std::vector<int>{0, 2}));
    EXPECT_EQ(p2.territory, (std::vector<int>{1, 4}));
    EXPECT_EQ(r.contested, std::vector<int>{3});
    EXPECT_EQ(p1.contested, std::vector<int>{3});
    EXPECT_EQ(p2.contested, std::vector<int>{3});
    EXPECT_EQ(p1.totals, (ZoneFigures{2, 30, 1, 2, {1, 0, 1, 0, 0, 0, 1}, 57000}));
    EXPECT_EQ(p2.totals, (ZoneFigures{2, 34, 1, 0, {2, 0, 0, 0, 0, 0, 2}, 82250}));

    // Fewest hops 1-3-5-2; cheapest guards 3000 + 0 (wide) + 1000 (border) + 2000.
    EXPECT_EQ(p1.routes, (std::vector<PlayerRoute>{{2, 3, 6000, true}}));
    EXPECT_EQ(p2.routes, (std::vector<PlayerRoute>{{1, 3, 6000, true}}));

    // Different start zones: the players are not equivalent.
    EXPECT_EQ(r.symmetry, (std::vector<std::vector<int>>{{1}, {2}}));
    EXPECT_TRUE(r.symmetryComplete);

    // Totals apart by more than a fifth of the larger one.
    // One finding, one line per uneven total with both players' figures.
    std::vector<std::string> unbalanced;
    for (const Finding& f : Analyse(HandComputed()))
        if (f.id == "unbalanced")
            unbalanced.push_back(f.message);
    ASSERT_EQ(unbalanced.size(), 1u);
    EXPECT_EQ(unbalanced[0],
              "Доли игроков 1, 2 неравны:\rгородов без форта — 2, 0;\rшахты: Дерево — 1, 2;\r"
              "шахты: Руда — 1, 0;\rшахты: Золото — 1, 2;\rценность сокровищ — 57000, 82250.\r"
              "Разницу дают локации 1, 2, 3, 5.");
}

// Player 2 has one treasure zone more than player 1, with a gold mine:
// every total it changes is one line of one finding, and that zone is the
// one marked.
TEST(Balance, OneCauseOneFinding) {
    TRmg t = test::Duel();
    t.Zones.push_back(Treasure(-3, 0));  // zone 4, player 1's
    t.Zones.push_back(Treasure(9, 0));   // zone 5, player 2's
    t.Zones.push_back(Treasure(9, 3));   // zone 6, player 2's
    t.Zones[5].Mines[6] = 1;
    t.Connections.push_back(Link(0, 3));
    t.Connections.push_back(Link(1, 4));
    t.Connections.push_back(Link(1, 5));
    std::vector<Finding> unbalanced;
    for (const Finding& f : Analyse(t))
        if (f.id == "unbalanced")
            unbalanced.push_back(f);
    ASSERT_EQ(unbalanced.size(), 1u);
    EXPECT_EQ(unbalanced[0].zones, std::vector<int>{5});
    std::vector<std::string> totals;
    for (const FindingArgument& a : unbalanced[0].arguments)
        if (a.name == "total")
            totals.push_back(a.value);
    EXPECT_EQ(totals,
              (std::vector<std::string>{"число локаций", "общий размер", "шахты: Золото", "ценность сокровищ"}));
    EXPECT_EQ(unbalanced[0].Argument("values"), "2, 3");
}

TEST(Balance, RareResourcesAreComparedTogether) {
    const auto unbalanced = [](const TRmg& t) {
        std::vector<std::string> totals;
        for (const Finding& f : Analyse(t))
            for (const FindingArgument& a : f.arguments)
                if (f.id == "unbalanced" && a.name == "total")
                    totals.push_back(a.value);
        return totals;
    };
    TRmg t = test::Duel();
    t.Zones[0].Mines[1] = 1;  // mercury
    t.Zones[1].Mines[3] = 1;  // sulfur
    EXPECT_TRUE(unbalanced(t).empty());
    t.Zones[0].Mines[4] = 1;  // and crystals
    EXPECT_EQ(unbalanced(t), std::vector<std::string>{"шахты редких ресурсов"});
}

TEST(Balance, RouteGuards) {
    // A border guard as strong as the ordinary passage beside it: the
    // route takes the ordinary one and is not marked.
    TRmg t = HandComputed();
    t.Connections[2].Passages[1].GuardStrength = 2000;
    EXPECT_EQ(Balance(t).players[0].routes, (std::vector<PlayerRoute>{{2, 3, 7000, false}}));

    // Without the route through zone 4 the cheapest is 3000 + 8000 + 2000.
    t.Connections.erase(t.Connections.begin() + 2);
    EXPECT_EQ(Balance(t).players[0].routes, (std::vector<PlayerRoute>{{2, 3, 13000, false}}));

    // No route at all.
    t.Connections.pop_back();
    const BalanceReport r = Balance(t);
    EXPECT_EQ(r.players[0].routes, (std::vector<PlayerRoute>{{2, -1, -1, false}}));
    EXPECT_EQ(r.players[0].territory, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(r.players[1].territory, (std::vector<int>{1, 4}));
    EXPECT_TRUE(r.contested.empty());
}

TEST(Balance, OnlyPlayersOfTheTemplateWithAStartZone) {
    TRmg t = HandComputed();
    t.PlayerCountIndex = 2;              // player 3 has no start zone
    t.Zones[3] = Start(4, 6, 0);         // player 4 has one
    t.Zones.push_back(Start(5, 20, 0));  // beyond the players
    const BalanceReport r = Balance(t);
    ASSERT_EQ(r.players.size(), 3u);
    EXPECT_EQ(r.players[2].player, 4);
    EXPECT_EQ(r.players[0].routes.size(), 2u);
    EXPECT_EQ(r.players[0].routes[1].player, 4);
}

// A treasure zone of player 1 holding player 1's town is a start of player
// 1's too: what lies behind it is reached, belongs to player 1, and routes
// count from it. An owned zone without such a town is not.
// Zones 4 and 5 are joined to each other only.
TEST(Balance, OwnedTownZonesAreStartsToo) {
    TRmg t = test::Duel();
    TZone outpost = Treasure(0, 9);
    outpost.Owner = 1, outpost.TownMode = 1;
    t.Zones.push_back(outpost);         // zone 4
    t.Zones.push_back(Treasure(3, 9));  // zone 5, behind it
    t.Connections.push_back(Link(3, 4));
    const Analysis a = AnalyseTemplate(t);
    EXPECT_FALSE(test::Has(a.findings, "unreachable"));
    const PlayerBalance& p1 = a.balance.players[0];
    EXPECT_EQ(p1.startZones, std::vector<int>{0});
    EXPECT_EQ(p1.ownedTownZones, std::vector<int>{3});
    EXPECT_EQ(p1.territory, (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(p1.contested, std::vector<int>{2});
    EXPECT_TRUE(HasOwnedTownZones(a.balance));

    t.Zones[3].TownMode = 0;
    const Analysis b = AnalyseTemplate(t);
    const Finding* unreachable = test::First(b.findings, "unreachable");
    ASSERT_TRUE(unreachable);
    EXPECT_EQ(unreachable->zones, (std::vector<int>{3, 4}));
    EXPECT_EQ(b.balance.players[0].ownedTownZones, std::vector<int>{});
    EXPECT_FALSE(HasOwnedTownZones(b.balance));
}

}  // namespace
}  // namespace zw
