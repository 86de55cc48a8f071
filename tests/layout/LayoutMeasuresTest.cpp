// The measures the layout benchmark reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LayoutTestSupport.h"
#include "layout/LayoutMeasures.h"

using namespace zw;
using namespace zw::test;

TEST(LayoutMeasures, CountsProperCrossingsOnly)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<int32_t, int32_t>> At;
        std::vector<Edge> Edges;
        int64_t Crossings;
    };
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

TEST(LayoutMeasures, DistancesAndBox)
{
    const auto m = MeasureLayout(MakeTemplate({{0, 0}, {3, 1}, {-2, 5}}, {}));
    EXPECT_DOUBLE_EQ(m.MinDistance, std::sqrt(10.0));
    EXPECT_EQ(m.MinChebyshev, 3);
    EXPECT_DOUBLE_EQ(m.BoxArea, 5.0 * 5.0);
    EXPECT_EQ(MeasureLayout(MakeTemplate({{1, 1}}, {})).MinChebyshev, -1);
}

TEST(LayoutMeasures, StartPairsKeepingSides)
{
    const TRmg before = MakeTemplate({{0, 0}, {5, 0}, {9, 9}, {5, 5}}, {}, {0, 1, 2});
    TRmg after = before;
    EXPECT_EQ(StartPairsKeepingSides(before, after).Kept, 3);
    EXPECT_EQ(StartPairsKeepingSides(before, after).Total, 3);
    after.Zones[1].GridY = 1;  // 0-1 no longer level; 1-2 keeps its sides
    after.Zones[3].GridX = -50; // not a start zone
    EXPECT_EQ(StartPairsKeepingSides(before, after).Kept, 2);
}
