/*
 * Tests the zone validation behind FirstFailingZoneCheck and the texts that ZoneCheckText and
 * ZoneCheckMessage give for each check number. Each case starts from DefaultZone, changes a few
 * fields through With, and expects the number of the first check that fails, where 0 means every
 * check passes. The cases run roughly through checks 1 to 13 in order. The later cases fix how
 * out-of-range owners, modes and kinds are read, and how extreme town counts are added. The
 * message test ties each number to its text and expects empty strings outside 1 to
 * kZoneCheckCount.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "analysis/ZoneCheck.h"

namespace zw {
namespace {

// Works on a copy of DefaultZone, so each case differs from the default only in the fields its
// lambda sets.
TZone With(const std::function<void(TZone&)>& change) {
    TZone z = DefaultZone;
    change(z);
    return z;
}

TEST(ZoneCheck, FirstFailingCheckInTheDialogsOrder) {
    // One expectation: a label printed when it fails, the zone, and the check number
    // FirstFailingZoneCheck should return (0 when all pass).
    struct Case {
        const char* what;
        TZone zone;
        int check;
    };
    const Case cases[] = {
        {"the default zone", DefaultZone, 0},
        {"start zone without owner", With([](TZone& z) { z.ZoneKind = 0; }), 1},
        {"start zone without owner fails first whatever else", With([](TZone& z) {
             // Check 1 comes back even though empty monster types and a reversed treasure group
             // would fail later checks: only the lowest failing number is reported.
             z.ZoneKind = 0;
             z.MonsterTypes = {};
             z.Treasure[0] = {9, 1, 1};
         }),
         1},
        {"owner without towns", With([](TZone& z) { z.Owner = 3; }), 2},
        {"owner with a town", With([](TZone& z) {
             z.Owner = 3;
             z.TownMode = 1;
         }),
         0},
        {"detailed towns, none allowed", With([](TZone& z) {
             // Neutral towns with every town type cleared fail check 3. The next case shows that
             // clearing town types when there are no towns passes.
             z.TownMode = 3;
             z.NeutralTowns = 1;
             z.TownTypes = {};
         }),
         3},
        {"no town types but no towns", With([](TZone& z) { z.TownTypes = {}; }), 0},
        {"no monster types", With([](TZone& z) { z.MonsterTypes = {}; }), 4},
        {"no monster types, monsters from a town that exists", With([](TZone& z) {
             // Empty monster types pass when monsters follow a town that exists (TownMode 2 here).
             z.MonsterTypes = {};
             z.MonstersMatchTown = true;
             z.TownMode = 2;
         }),
         0},
        {"no terrains", With([](TZone& z) { z.Terrains = {}; }), 5},
        {"no owner, a town of the owner's", With([](TZone& z) {
             // A player town in detailed mode with no owner is check 6. Neutral castles alone, in
             // the next case, pass.
             z.TownMode = 3;
             z.PlayerTowns = 1;
         }),
         6},
        {"no owner, neutral towns only", With([](TZone& z) {
             z.TownMode = 3;
             z.NeutralCastles = 2;
         }),
         0},
        {"terrain of a town that does not exist", With([](TZone& z) { z.TerrainMatchesTown = true; }), 7},
        {"monsters of a town that does not exist", With([](TZone& z) { z.MonstersMatchTown = true; }), 8},
        {"treasure group 1 reversed", With([](TZone& z) {
             // A group whose first value exceeds its second is reversed. Group n maps to check 8 +
             // n, so groups 1, 2 and 3 give 9, 10 and 11.
             z.Treasure[0] = {2, 1, 1};
         }),
         9},
        {"treasure group 2 reversed", With([](TZone& z) {
             z.Treasure[1] = {2, 1, 1};
         }),
         10},
        {"treasure group 3 reversed", With([](TZone& z) {
             z.Treasure[2] = {2, 1, 1};
         }),
         11},
        {"groups 1 and 3 reversed", With([](TZone& z) {
             // With groups 1 and 3 both reversed, the lower number, 9, is returned.
             z.Treasure[0] = {2, 1, 1};
             z.Treasure[2] = {2, 1, 1};
         }),
         9},
        {"with its owner, but no owner", With([](TZone& z) { z.ExistenceMode = 1; }), 12},
        {"with its owner, player 2", With([](TZone& z) {
             // The existence-with-owner check flags owner 2 but, in the next case, not owner 3.
             z.Owner = 2;
             z.TownMode = 1;
             z.ExistenceMode = 1;
         }),
         13},
        {"with its owner, player 3", With([](TZone& z) {
             z.Owner = 3;
             z.TownMode = 1;
             z.ExistenceMode = 1;
         }),
         0},
        // Values only files and tables hold, read as the dialog shows them.
        {"owner 9 of a start zone is nobody", With([](TZone& z) {
             // Owner 9 on a start zone is read as no owner, so check 1 fires despite the town.
             z.ZoneKind = 0;
             z.Owner = 9;
             z.TownMode = 1;
         }),
         1},
        {"negative owner, exists with owner", With([](TZone& z) {
             // A negative owner is also no owner, so existence tied to the owner fails check 12.
             z.Owner = -1;
             z.ExistenceMode = 1;
         }),
         12},
        {"unknown town mode is no towns", With([](TZone& z) {
             // TownMode 7 is read as no towns, so a zone with an owner fails check 2.
             z.Owner = 3;
             z.TownMode = 7;
         }),
         2},
        {"unknown existence mode is custom", With([](TZone& z) {
             // An existence mode of 5 is read as custom, so the owner-2 condition of check 13 is
             // not reached.
             z.Owner = 2;
             z.TownMode = 1;
             z.ExistenceMode = 5;
         }),
         0},
        {"unknown kind is a junction", With([](TZone& z) { z.ZoneKind = 5; }), 0},
        {"town counts summed without wrapping", With([](TZone& z) {
             // INT_MAX + INT_MAX would wrap to a negative int. The expected 0 needs the owner to
             // count as having towns, so the sum must not wrap.
             z.Owner = 3;
             z.TownMode = 3;
             z.PlayerCastles = INT_MAX;
             z.PlayerTowns = INT_MAX;
         }),
         0},
        {"a huge count of the owner's towns without owner", With([](TZone& z) {
             // INT_MAX + 1 must likewise stay positive, so towns of the owner's without an owner
             // give check 6.
             z.TownMode = 3;
             z.PlayerCastles = INT_MAX;
             z.PlayerTowns = 1;
         }),
         6},
        {"counts cancelling out are no towns of the owner's", With([](TZone& z) {
             // INT_MIN + INT_MAX is -1, which counts as no towns of the owner's, so check 6 stays
             // silent.
             z.TownMode = 3;
             z.PlayerCastles = INT_MIN;
             z.PlayerTowns = INT_MAX;
         }),
         0},
    };
    // EXPECT rather than ASSERT, so every case runs and c.what names each one that fails.
    for (const Case& c : cases)
        EXPECT_EQ(FirstFailingZoneCheck(c.zone), c.check) << c.what;
}

TEST(ZoneCheck, Messages) {
    // The bare texts for checks 1 to kZoneCheckCount, in check order; check n reads texts[n - 1].
    const char* const texts[kZoneCheckCount] = {
        "Если локация является основной для игрока, то необходимо установить игрка-владельца",
        "У локации установлен владелец, но нет ни одного замка, принадлежащего ему",
        "Нет допустимых типов городов",
        "Нет допустимых типов монстров",
        "Нет допустимых типов территории",
        "У локации нет владельца, но есть города, которые не являются нейтральными",
        "Территория совпадает по типу с замком, которого нет",
        "Монстры из города, а городов нет",
        "Группа сокровищ #1, минимальная богатость больше максимальной",
        "Группа сокровищ #2, минимальная богатость больше максимальной",
        "Группа сокровищ #3, минимальная богатость больше максимальной",
        "Локация существует только вместе с владельцем, но самого владельца нет",
        "Локация существует только вместе с владельцем, но владелец и так обязательно существует. Вы можете "
        "убрать условие существования",
    };
    for (int check = 1; check <= kZoneCheckCount; ++check) {
        EXPECT_EQ(ZoneCheckText(check), texts[check - 1]) << check;
        // The message is the text preceded by the heading and two carriage returns.
        EXPECT_EQ(ZoneCheckMessage(check), std::string("Ошибка\r\r") + texts[check - 1]) << check;
    }
    // Numbers below and above the valid range give empty strings from both functions.
    EXPECT_EQ(ZoneCheckMessage(0), "");
    EXPECT_EQ(ZoneCheckMessage(14), "");
    EXPECT_EQ(ZoneCheckText(-1), "");
}

}  // namespace
}  // namespace zw
