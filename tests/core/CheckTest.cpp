/*
 * Drives chkerror with templates built from a player count index and a list of zones, each given
 * as a kind and an owner. Each case is compared with the one message expected, where an empty
 * message means the check passes. The cases fix which problem is reported first when there are
 * several, and how out-of-range owners and player counts are worded.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/Check.h"

namespace zw {
namespace {

// A zone as the cases write it: its kind and its owner, which Make copies into DefaultZone.
struct Z {
    int32_t kind, owner;
};

// Starts from DefaultTemplate and appends one zone per entry, keeping their order, so the zone
// positions the messages name follow the list.
TRmg Make(int32_t playerCountIndex, std::vector<Z> zones) {
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = playerCountIndex;
    for (Z z : zones) {
        TZone zone = DefaultZone;
        zone.ZoneKind = z.kind;
        zone.Owner = z.owner;
        t.Zones.push_back(zone);
    }
    return t;
}

const std::string kHead = "Обнаружена логическая ошибка.\rУ игрока ";
std::string Twice(int p) { return kHead + std::to_string(p) + " больше одной стартовой локации"; }
std::string Absent(int p) { return kHead + std::to_string(p) + " есть замки, но этого игрока на карте нет"; }
std::string NoStart(int p) { return kHead + std::to_string(p) + " нет стартовой локации"; }

TEST(Check, RulesAndOrder) {
    struct Case {
        const char* what;
        TRmg t;
        std::string message;
    };  // empty message = passes
    // Only the first problem is reported, and zones are walked in order, so a second start zone of
    // any player is reported as soon as it is met. Missing starts come after the walk, for the
    // lowest-numbered player without one. Kind 0 is a start zone, and any other kind (1, 2, 7, -1)
    // is not. Owner 0 of a non-start zone means nobody's zone.
    const Case cases[] = {
        {"two players, one start each", Make(0, {{0, 1}, {1, 0}, {0, 2}, {2, 0}}), ""},
        {"no zones", Make(0, {}), NoStart(1)},
        {"player 2 twice before player 1 is looked at", Make(0, {{0, 2}, {0, 2}}), Twice(2)},
        {"second start zone reported before later zones", Make(0, {{0, 1}, {0, 1}, {1, 5}}), Twice(1)},
        {"treasure zone of an absent player", Make(1, {{0, 1}, {0, 2}, {0, 3}, {1, 4}}), Absent(4)},
        {"same zone owned by nobody", Make(1, {{0, 1}, {0, 2}, {0, 3}, {1, 0}}), ""},
        {"start zone of an absent player", Make(0, {{0, 1}, {0, 3}, {0, 2}}), Absent(3)},
        {"missing players reported in order", Make(2, {{0, 2}}), NoStart(1)},
        {"last player missing", Make(2, {{0, 1}, {0, 2}}), NoStart(3)},
        {"eight players, all present",
         Make(6, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 8}, {2, 3}}), ""},
        {"junction owned by an absent player", Make(0, {{0, 1}, {0, 2}, {2, 3}}), Absent(3)},
        {"odd zone kind is not a start zone", Make(0, {{0, 1}, {0, 2}, {7, 0}, {-1, 0}}), ""},
    };
    for (const Case& c : cases) {
        const Result<> r = chkerror(c.t);
        EXPECT_EQ(r.ok(), c.message.empty()) << c.what;
        EXPECT_EQ(r.error(), c.message) << c.what;
        if (!r)
            EXPECT_EQ(r.kind(), ErrorKind::CheckFailed) << c.what;
    }
}

// Values only a project file or an imported table can hold: refused with a
// message of our own, never indexed out of range.
TEST(Check, OutOfRangeValuesAreRefused) {
    struct Case {
        const char* what;
        TRmg t;
        std::string message;
    };
    const std::string head = "Обнаружена логическая ошибка.\r";
    const std::string noOwner = head + "Стартовая локация 2 не принадлежит ни одному игроку";
    // The player count is the index plus 2, worked in a wider type: 7 gives 9, INT_MAX gives
    // 2147483649 and INT_MIN gives -2147483646. A start zone owned by anyone outside 1 to 8 gets
    // the no-owner message, naming the zone by its place counted from 1 (2 here). A non-start zone
    // owned by 9 or INT_MAX is an absent player's.
    const Case cases[] = {
        {"start zone owner 0", Make(0, {{0, 1}, {0, 0}}), noOwner},
        {"start zone owner -1", Make(0, {{0, 1}, {0, -1}}), noOwner},
        {"start zone owner 9", Make(6, {{0, 1}, {0, 9}}), noOwner},
        {"start zone owner INT_MIN", Make(0, {{0, 1}, {0, INT_MIN}}), noOwner},
        {"start zone owner INT_MAX", Make(0, {{0, 1}, {0, INT_MAX}}), noOwner},
        {"treasure zone owner 9", Make(6, {{0, 1}, {1, 9}}), Absent(9)},
        {"treasure zone owner INT_MAX", Make(0, {{0, 1}, {0, 2}, {1, INT_MAX}}), Absent(INT_MAX)},
        // A negative owner of a non-start zone is nobody's zone.
        {"treasure zone owner -1", Make(0, {{0, 1}, {0, 2}, {1, -1}}), ""},
        {"treasure zone owner INT_MIN", Make(0, {{0, 1}, {0, 2}, {2, INT_MIN}}), ""},
        {"player count index -1", Make(-1, {{0, 1}, {0, 2}}), head + "Недопустимое количество игроков: 1"},
        {"player count index 7", Make(7, {{0, 1}, {0, 2}}), head + "Недопустимое количество игроков: 9"},
        {"player count index INT_MAX", Make(INT_MAX, {}), head + "Недопустимое количество игроков: 2147483649"},
        {"player count index INT_MIN", Make(INT_MIN, {}), head + "Недопустимое количество игроков: -2147483646"},
    };
    for (const Case& c : cases) {
        const Result<> r = chkerror(c.t);
        EXPECT_EQ(r.ok(), c.message.empty()) << c.what;
        EXPECT_EQ(r.error(), c.message) << c.what;
        if (!r)
            EXPECT_EQ(r.kind(), ErrorKind::CheckFailed) << c.what;
    }
}

TEST(Check, PassedMessage) { EXPECT_STREQ(kCheckPassedMessage, "Ошибок не обнаружено"); }

}  // namespace
}  // namespace zw
