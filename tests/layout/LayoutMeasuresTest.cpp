// The measures the layout benchmark reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LayoutTestSupport.h"
#include "layout/LayoutMeasures.h"

using namespace zw;
using namespace zw::test;

// Only proper crossings count: connections that share a zone, end on another, overlap on one line
// or are self-connections give 0, while a repeated connection crosses again, so the X with 0-1
// twice gives 2.
TEST(LayoutMeasures, CountsProperCrossingsOnly) {
    struct Case {
        const char* Name;
        std::vector<std::pair<int32_t, int32_t>> At;
        std::vector<Edge> Edges;
        int64_t Crossings;
    };
    // At the int32 extremes, differences reach about 2^32 and their products about 2^64, beyond
    // int64, yet the crossing test must still get the sign right.
    const int32_t big = std::numeric_limits<int32_t>::max(), small = std::numeric_limits<int32_t>::min();
    const Case cases[] = {
        {"an X", {{0, 0}, {4, 4}, {0, 4}, {4, 0}}, {{0, 1}, {2, 3}}, 1},
        {"an X, its first connection twice", {{0, 0}, {4, 4}, {0, 4}, {4, 0}}, {{0, 1}, {2, 3}, {1, 0}}, 2},
        {"sharing a zone", {{0, 0}, {4, 4}, {4, 0}}, {{0, 1}, {0, 2}, {1, 2}}, 0},
        {"a connection ending on another", {{0, 0}, {4, 0}, {2, 0}, {2, 4}}, {{0, 1}, {2, 3}}, 0},
        {"overlapping on one line", {{0, 0}, {4, 0}, {2, 0}, {6, 0}}, {{0, 1}, {2, 3}}, 0},
        {"a self-connection on a line", {{0, 0}, {4, 0}, {2, 0}}, {{0, 1}, {2, 2}}, 0},
        {"apart", {{0, 0}, {1, 0}, {0, 2}, {1, 2}}, {{0, 1}, {2, 3}}, 0},
        // Products of differences beyond 64 bits.
        {"across the whole grid", {{small, small}, {big, big}, {small, big}, {big, small}}, {{0, 1}, {2, 3}}, 1},
        {"nearly touching far out", {{small, small}, {big, big - 1}, {big - 1, big}, {big, big}}, {{0, 1}, {2, 3}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeasureLayout(MakeTemplate(c.At, c.Edges)).Crossings, c.Crossings) << c.Name;
}

TEST(LayoutMeasures, DistancesAndBox) {
    // Pairs: (0,0)-(3,1) at sqrt 10, (0,0)-(-2,5) at sqrt 29 and (3,1)-(-2,5) at sqrt 41; their
    // Chebyshev distances are 3, 5 and 5, so the minima are sqrt 10 and 3. The box spans x from -2
    // to 3 and y from 0 to 5, so 5 by 5.
    const auto m = MeasureLayout(MakeTemplate({{0, 0}, {3, 1}, {-2, 5}}, {}));
    EXPECT_DOUBLE_EQ(m.MinDistance, std::sqrt(10.0));
    EXPECT_EQ(m.MinChebyshev, 3);
    EXPECT_DOUBLE_EQ(m.BoxArea, 5.0 * 5.0);
    // A single zone has no pair, and MinChebyshev is -1.
    EXPECT_EQ(MeasureLayout(MakeTemplate({{1, 1}}, {})).MinChebyshev, -1);
}

TEST(LayoutMeasures, StartPairsKeepingSides) {
    // The third list names zones 0, 1 and 2 as start zones, giving 3 pairs; zone 3 is not among
    // them.
    const TRmg before = MakeTemplate({{0, 0}, {5, 0}, {9, 9}, {5, 5}}, {}, {0, 1, 2});
    TRmg after = before;
    EXPECT_EQ(StartPairsKeepingSides(before, after).Kept, 3);
    EXPECT_EQ(StartPairsKeepingSides(before, after).Total, 3);
    after.Zones[1].GridY = 1;    // 0-1 no longer level; 1-2 keeps its sides
    after.Zones[3].GridX = -50;  // not a start zone
    // Moving zone 1 up a row takes it off the level of zone 0, so only pair 0-1 is lost.
    EXPECT_EQ(StartPairsKeepingSides(before, after).Kept, 2);
}

TEST(LayoutMeasures, PhantomLinksAndShortLines) {
    struct Case {
        const char* Name;
        std::vector<std::pair<int32_t, int32_t>> At;
        std::vector<Edge> Edges;
        int32_t Size;  // of every zone
        int64_t Phantoms, Shorts;
    };
    // Size 14: radius 7/12, so a connection needs 1 + 14/12 grid units.
    const Case cases[] = {
        {"through a third zone", {{0, 0}, {6, 0}, {3, 0}}, {{0, 1}}, 14, 1, 0},
        {"past its circle", {{0, 0}, {6, 2}, {4, 2}}, {{0, 1}}, 14, 0, 0},
        {"within the circle of a big zone", {{0, 0}, {6, 2}, {4, 2}}, {{0, 1}}, 60, 1, 0},
        {"two nodes apart", {{0, 0}, {2, 0}}, {{0, 1}}, 14, 0, 1},
        {"a knight's move", {{0, 0}, {2, 1}}, {{0, 1}}, 14, 0, 0},
        {"a knight's move between big zones", {{0, 0}, {2, 1}}, {{0, 1}}, 60, 0, 1},
        {"repeated and self-connections", {{0, 0}, {2, 0}}, {{0, 1}, {1, 0}, {0, 0}}, 14, 0, 2},
        {"tiny zones", {{0, 0}, {2, 0}}, {{0, 1}}, -100, 0, 0},
    };
    // Worked: at size 14 a connection needs 1 + 14/12 ≈ 2.17, so length 2 is short and a knight's
    // move at sqrt 5 ≈ 2.24 is not; at size 60 it needs 6. Zone (4,2) is about 0.63 from the line
    // (0,0)-(6,2), outside radius 7/12 but inside radius 5. In the repeated case 0-1 and 1-0 each
    // count and the self-connection does not. A negative size makes nothing short.
    for (const Case& c : cases) {
        TRmg t = MakeTemplate(c.At, c.Edges);
        for (TZone& z : t.Zones)
            z.Size = c.Size;
        const LayoutMeasures m = MeasureLayout(t);
        EXPECT_EQ(m.PhantomLinks, c.Phantoms) << c.Name;
        EXPECT_EQ(m.ShortLines, c.Shorts) << c.Name;
    }
}

// K5 and K3,3 are the two classic non-planar graphs, and K5 without one edge is planar; every zone
// sits at (0,0), since planarity does not depend on positions.
TEST(LayoutMeasures, PlanarityIgnoresSelfConnectionsAndRepeatedPairs) {
    std::vector<Edge> k5, k33;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            k5.push_back({i, j});
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            k33.push_back({i, j});
    const std::vector<std::pair<int32_t, int32_t>> six(6, {0, 0});
    EXPECT_FALSE(IsPlanarTemplate(MakeTemplate(six, k5)));
    EXPECT_FALSE(IsPlanarTemplate(MakeTemplate(six, k33)));
    std::vector<Edge> k5less(k5.begin() + 1, k5.end());
    EXPECT_TRUE(IsPlanarTemplate(MakeTemplate(six, k5less)));
    // K4 with every connection three times and loops on each zone: many
    // connections, still planar.
    std::vector<Edge> busy;
    // Three rounds, each adding a loop on every zone and every K4 pair, in reverse direction on
    // the odd round: 18 pair connections plus 12 loops.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            busy.push_back({i, i});
            for (int j = i + 1; j < 4; ++j)
                busy.push_back({k % 2 ? i : j, k % 2 ? j : i});
        }
    EXPECT_TRUE(IsPlanarTemplate(MakeTemplate(six, busy)));
    // A connection to zone 9, beyond the six zones, is ignored rather than making the graph
    // non-planar.
    busy.push_back({9, 1});  // naming no zone
    EXPECT_TRUE(IsPlanarTemplate(MakeTemplate(six, busy)));
}
