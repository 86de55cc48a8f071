/*
 * Checks the lookup tables and conversions. It covers size and guard categories with their labels,
 * treasure presets and the default template, zone and connection. It also covers the Windows-1251
 * codec and the rules that turn out-of-range stored values into the values the program acts on.
 * Boundary cases include INT_MIN and INT_MAX, so every int32 lands in some category.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/Cp1251.h"
#include "model/Ranges.h"
#include "model/Tables.h"

namespace zw {
namespace {

TEST(Tables, SizeCategoryBoundaries) {
    struct Case {
        int32_t size;
        int category;
        const char* label;
    };
    // Categories step at the bounds shown: 6 and below is 0, 7 is 1, 14 is 3, 35 is 6, and 36 and
    // above is 7. The label is the category name followed by the size in parentheses, for example
    // the name for 14 plus " (14)".
    const Case cases[] = {{INT_MIN, 0, "Очень маленький"},
                          {-1, 0, "Очень маленький"},
                          {6, 0, "Очень маленький"},
                          {7, 1, "Маленький"},
                          {14, 3, "Средний"},
                          {35, 6, "Очень большой"},
                          {36, 7, "Огромный"},
                          {INT_MAX, 7, "Огромный"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SizeCategory(c.size), c.category) << c.size;
        EXPECT_EQ(SizeLabel(c.size), std::string(c.label) + " (" + std::to_string(c.size) + ")");
    }
}

TEST(Tables, GuardLevelBoundaries) {
    struct Case {
        int32_t guard;
        int level;
    };
    // Zero and below means no guard. 1..2000 is level 1 and 2001 starts level 2. 15000 is still
    // level 7, and anything above is level 8, the top.
    const Case cases[] = {{INT_MIN, 0}, {0, 0},     {1, 1},     {2000, 1},   {2001, 2},
                          {6000, 4},    {15000, 7}, {15001, 8}, {INT_MAX, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(GuardLevelOf(c.guard), c.level) << c.guard;
    EXPECT_EQ(GuardLabel(0), "Нет охраны (0)");
    EXPECT_EQ(GuardLabel(6000), "Средняя (6000)");
    EXPECT_EQ(GuardLabel(15001), "Почти неубиваемая (15001)");
}

TEST(Tables, TreasurePresetIndex) {
    struct Case {
        TTreasure g;
        int index;
    };
    // A preset index comes only from an exact match of Low, High and Density. {500, 3000, 1} gives
    // 2, but changing its density to 2, or swapping Low and High in another row, gives 0. {0, 0,
    // 0} is row 1.
    const Case cases[] = {{{500, 3000, 1}, 2}, {{500, 3000, 9}, 4},     {{3000, 6000, 6}, 6},   {{10000, 15000, 1}, 8},
                          {{100, 500, 9}, 13}, {{20000, 30000, 1}, 14}, {{20000, 30000, 6}, 0}, {{20000, 30000, 9}, 0},
                          {{0, 0, 0}, 1},      {{500, 3000, 2}, 0},     {{0, 0, 1}, 0},         {{3000, 500, 1}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TreasurePresetIndex(c.g), c.index) << c.g.Low << "/" << c.g.High << "/" << c.g.Density;
    // Every preset row maps back to its own index.
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(TreasurePresetIndex(TreasurePresetValues(i)), i);
    // Indices outside 1..14 yield an all-zero entry rather than an error, and that entry maps back
    // to index 1.
    EXPECT_EQ(TreasurePresetValues(0), (TTreasure{0, 0, 0}));
    EXPECT_EQ(TreasurePresetValues(15), (TTreasure{0, 0, 0}));
}

TEST(Tables, DefaultObjects) {
    EXPECT_EQ(DefaultTemplate.Name, "Unnamed template");
    EXPECT_EQ(DefaultTemplate.MinSize, 4);
    EXPECT_EQ(DefaultTemplate.MaxSize, 9);
    EXPECT_TRUE(DefaultTemplate.Zones.empty());
    EXPECT_EQ(DefaultZone.ZoneKind, 1);
    EXPECT_EQ(DefaultZone.Size, 14);
    // These three rows are the treasure bytes of the zone golden record.
    EXPECT_EQ(TreasurePresetIndex(DefaultZone.Treasure[0]), 8);
    EXPECT_EQ(TreasurePresetIndex(DefaultZone.Treasure[1]), 6);
    EXPECT_EQ(TreasurePresetIndex(DefaultZone.Treasure[2]), 4);
    for (const TPassage& p : DefaultConnection.Passages) {
        EXPECT_EQ(p.GuardStrength, 6000);
        EXPECT_TRUE(p.AutoConditions);
        EXPECT_EQ(p.MaxTotal, 8);
    }
}

TEST(Codec, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        // Each of the 256 single bytes must convert to valid UTF-8 and back unchanged.
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp1251ToUtf8(byte);
        EXPECT_TRUE(IsValidUtf8(utf8)) << b;
        EXPECT_EQ(Utf8ToCp1251(utf8), byte) << b;
    }
    // 0x98 has no character in the code page, so it maps to the control code U+0098 and still
    // round-trips.
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\u0098");
    EXPECT_EQ(Utf8ToCp1251("\u0098"), "\x98");
    EXPECT_EQ(Cp1251ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
    EXPECT_EQ(Utf8ToCp1251("Ёё€№"), "\xA8\xB8\x88\xB9");
}

TEST(Codec, RefusesWhatCannotBeWritten) {
    EXPECT_EQ(Utf8ToCp1251("Straße"), std::nullopt);  // ß is not in the code page
    EXPECT_EQ(Utf8ToCp1251("名前"), std::nullopt);
    EXPECT_EQ(Utf8ToCp1251("\xFF"), std::nullopt);          // not UTF-8
    EXPECT_EQ(Utf8ToCp1251("\xC3"), std::nullopt);          // cut sequence
    EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), std::nullopt);      // overlong
    EXPECT_EQ(Utf8ToCp1251("\xED\xA0\x80"), std::nullopt);  // surrogate
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));          // above U+10FFFF
}

// Out-of-range values are read through one set of rules.
TEST(Ranges, OutOfRangeValues) {
    TConnection c;
    // The stored passage count is clamped to 1..8: zero and negatives mean one passage, and 9 and
    // above mean eight.
    for (auto [stored, effective] : {std::pair{INT_MIN, 1}, {-1, 1}, {0, 1}, {1, 1}, {8, 8}, {9, 8}, {INT_MAX, 8}}) {
        c.PassageCount = stored;
        EXPECT_EQ(EffectivePassageCount(c), effective) << stored;
    }
    for (int32_t owner : {INT_MIN, -1, 0, 9, INT_MAX})
        EXPECT_FALSE(IsPlayer(owner)) << owner;
    for (int32_t owner = 1; owner <= 8; ++owner)
        EXPECT_TRUE(IsPlayer(owner));
    TRmg t;
    // A stored index of 0 or below reads as 2 players, and 6 and above read as 8.
    for (auto [stored, players] : {std::pair{INT_MIN, 2}, {-1, 2}, {0, 2}, {6, 8}, {7, 8}, {INT_MAX, 8}}) {
        t.PlayerCountIndex = stored;
        EXPECT_EQ(EffectivePlayerCount(t), players) << stored;
    }
    // Other fields map these out-of-range samples to a fixed value per field. Zone kind -1 reads
    // as 2, town mode 4 as 0, monster strength -7 as 2, existence mode INT_MAX as 2 and passage
    // kind 3 as 2. The in-range samples pass through unchanged.
    EXPECT_EQ(EffectiveZoneKind(-1), 2);
    EXPECT_EQ(EffectiveZoneKind(1), 1);
    EXPECT_EQ(EffectiveTownMode(4), 0);
    EXPECT_EQ(EffectiveTownMode(3), 3);
    EXPECT_EQ(EffectiveMonsterStrength(-7), 2);
    EXPECT_EQ(EffectiveMonsterStrength(0), 0);
    EXPECT_EQ(EffectiveExistenceMode(INT_MAX), 2);
    EXPECT_EQ(EffectiveExistenceMode(1), 1);
    EXPECT_EQ(EffectivePassageKind(3), 2);
    EXPECT_EQ(EffectivePassageKind(1), 1);

    t.Zones.assign(2, DefaultZone);
    struct Ends {
        int32_t a, b;
        bool valid;
    };
    // With two zones the valid ends are indices 0 and 1. A connection from a zone to itself is
    // accepted, but -1 or 2 at either end is rejected.
    for (const Ends& e :
         {Ends{0, 1, true}, Ends{1, 1, true}, Ends{-1, 0, false}, Ends{0, 2, false}, Ends{INT_MIN, INT_MAX, false}}) {
        c.ZoneA = e.a;
        c.ZoneB = e.b;
        EXPECT_EQ(HasValidEnds(t, c), e.valid) << e.a << "," << e.b;
    }
}

}  // namespace
}  // namespace zw
