#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "render/SelfLoop.h"
#include "render/View.h"

namespace zw {
namespace {

TZone ZoneAt(int32_t x, int32_t y, int32_t size = 14) {
    TZone z = DefaultZone;
    z.GridX = x;
    z.GridY = y;
    z.Size = size;
    return z;
}

TEST(View, NodeToPixelAndBack) {
    const ViewState v;  // level 2, origin (0, 0)
    EXPECT_EQ(NodeToPixel(v, 0, 0), (PixelPos{30, 30}));
    EXPECT_EQ(NodeToPixel(v, 3, 1), (PixelPos{210, 90}));
    const ViewState shifted{0, -3, 7};
    EXPECT_EQ(NodeToPixel(shifted, -3, 7), (PixelPos{42, 42}));
    const GridPos g = PixelToGrid(v, 210, 90);
    EXPECT_DOUBLE_EQ(g.x, 3.0);
    EXPECT_DOUBLE_EQ(g.y, 1.0);
    // No 32-bit overflow far from the origin.
    EXPECT_EQ(NodeToPixel(v, INT32_MAX, INT32_MIN).x, 30 * (2 * int64_t{INT32_MAX} + 1));
    EXPECT_EQ(NodeToPixel(ViewState{2, INT32_MIN, 0}, INT32_MAX, 0).x, 30 * (2 * (int64_t{INT32_MAX} - INT32_MIN) + 1));
}

TEST(View, PixelToNodeTruncatesTowardZero) {
    struct Case {
        int zoom;
        int64_t px;
        int64_t node;
    };
    const Case cases[] = {
        {2, 0, 0},    {2, 59, 0}, {2, 60, 1}, {2, 119, 1},  {2, -1, 0}, {2, -59, 0}, {2, -60, -1},
        {2, -61, -1}, {0, 83, 0}, {0, 84, 1}, {0, -84, -1}, {5, 23, 0}, {5, 24, 1},  {5, -24, -1},
    };
    for (const Case& c : cases) {
        const ViewState v{c.zoom, 10, -10};
        const GridNode n = PixelToNode(v, c.px, c.px);
        EXPECT_EQ(n.x, 10 + c.node) << "zoom " << c.zoom << " pixel " << c.px;
        EXPECT_EQ(n.y, -10 + c.node) << "zoom " << c.zoom << " pixel " << c.px;
    }
}

TEST(View, PointInRectIncludesEdges) {
    const PixelRect r{-60, -60, 901, 579};
    EXPECT_TRUE(PointInRect({-60, -60}, r));
    EXPECT_TRUE(PointInRect({901, 579}, r));
    EXPECT_FALSE(PointInRect({-61, 0}, r));
    EXPECT_FALSE(PointInRect({0, 580}, r));
}

TEST(View, IsNodeOccupiedChebyshevBox) {
    TRmg t;
    t.Zones = {ZoneAt(100, 100), ZoneAt(5, 5)};
    for (int x = 4; x <= 6; ++x)
        for (int y = 4; y <= 6; ++y) {
            EXPECT_TRUE(IsNodeOccupied(t, {x, y}, 0, false)) << x << "," << y;
            EXPECT_FALSE(IsNodeOccupied(t, {x, y}, 1, true)) << x << "," << y;
            EXPECT_TRUE(IsNodeOccupied(t, {x, y}, 0, true)) << x << "," << y;  // zone 1 is not the excepted one
        }
    EXPECT_FALSE(IsNodeOccupied(t, {7, 5}, 0, false));
    EXPECT_FALSE(IsNodeOccupied(t, {5, 3}, 0, false));

    TRmg far;
    far.Zones = {ZoneAt(INT32_MAX, INT32_MIN)};
    EXPECT_TRUE(IsNodeOccupied(far, {int64_t{INT32_MAX} + 1, INT32_MIN}, 0, false));
    EXPECT_FALSE(IsNodeOccupied(far, {INT32_MIN, INT32_MIN}, 0, false));  // no wrap-around
    EXPECT_FALSE(IsNodeOccupied(far, {int64_t{INT32_MAX} - 2, INT32_MIN}, 0, false));
}

TEST(View, ZoneRadiusFactor) {
    struct Case {
        int32_t size;
        int factor;
    };
    const Case cases[] = {{0, 4},          {3, 4},  {4, 5},  {14, 7},  {27, 10}, {28, 11},      {40, 11},
                          {INT32_MAX, 11}, {-3, 4}, {-4, 3}, {-12, 1}, {-13, 1}, {INT32_MIN, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ZoneRadiusFactor(c.size), c.factor) << c.size;
}

TEST(ObjectAt, ZoneHitIsStrict) {
    TRmg t;
    t.Zones = {ZoneAt(0, 0, 14), ZoneAt(4, 0, 40)};
    const ViewState v;
    struct Case {
        double px, py;
        int32_t hit;
    };
    const Case cases[] = {
        {30, 30, 1},       {64, 30, 1},       {65, 30, 0},       {30, 65, 0},
        {30, -4, 1},       {30, -5, 0},                                                // radius 35
        {270 + 54, 30, 2}, {270 + 55, 30, 0}, {270 - 56, 30, 0}, {270, 30 + 54.9, 2},  // radius 55
    };
    for (const Case& c : cases)
        EXPECT_EQ(ObjectAt(t, v, c.px, c.py), c.hit) << c.px << "," << c.py;
    // 35 pixels at every zoom: (7 - zoom) * factor.
    const ViewState z0{0, 0, 0};
    EXPECT_EQ(ObjectAt(t, z0, 42 + 48.9, 42), 1);
    EXPECT_EQ(ObjectAt(t, z0, 42 + 49, 42), 0);
}

TEST(ObjectAt, ConnectionHitNineVersusElevenPixels) {
    const ViewState v;
    for (bool reversed : {false, true}) {
        TRmg t;
        t.Zones = {ZoneAt(0, 0), ZoneAt(4, 0)};
        TConnection c = DefaultConnection;
        c.ZoneA = reversed ? 1 : 0;
        c.ZoneB = reversed ? 0 : 1;
        t.Connections = {c};
        const double mid = 150;  // halfway between (30, 30) and (270, 30)
        EXPECT_EQ(ObjectAt(t, v, mid, 30 - 9), -1) << reversed;
        EXPECT_EQ(ObjectAt(t, v, mid, 30 + 9), -1) << reversed;
        EXPECT_EQ(ObjectAt(t, v, mid, 30 - 11), 0) << reversed;
        EXPECT_EQ(ObjectAt(t, v, mid, 30 + 11), 0) << reversed;
        // The strict bounding box reaches 10 pixels beyond the nodes; tiny
        // zones (radius 5 px) leave that stretch of the line uncovered.
        t.Zones[0].Size = t.Zones[1].Size = -100;
        EXPECT_EQ(ObjectAt(t, v, 270 + 8, 30), -1) << reversed;
        EXPECT_EQ(ObjectAt(t, v, 270 + 10, 30), 0) << reversed;
        EXPECT_EQ(ObjectAt(t, v, 30 - 9.9, 30), -1) << reversed;
        EXPECT_EQ(ObjectAt(t, v, 30 - 10, 30), 0) << reversed;
    }
}

// A connection whose two ends are the same zone is a loop outside the
// zone's circle: hit on the loop, while the zone keeps its whole circle,
// and a neighbouring zone drawn over the loop keeps what it covers.
TEST(ObjectAt, LoopOfAZoneJoinedToItself) {
    TRmg t;
    t.Zones = {ZoneAt(1, 3, 40), ZoneAt(5, 3)};  // a real-sized zone, and another
    TConnection self = DefaultConnection;
    self.ZoneA = self.ZoneB = 0;
    TConnection other = DefaultConnection;
    other.ZoneA = 0;
    other.ZoneB = 1;
    t.Connections = {other, self, self};  // two loops on zone 1
    for (int32_t zoom = 0; zoom <= 5; ++zoom) {
        const ViewState v{zoom, 0, 0};
        const std::vector<SelfLoop> loops = SelfLoops(t, v);
        ASSERT_EQ(loops.size(), 2u);
        const PixelPos centre = NodeToPixel(v, 1, 3);
        const double r = ZoneRadius(v, t.Zones[0]);
        for (int k = 0; k < 2; ++k) {
            const SelfLoop& loop = loops[static_cast<size_t>(k)];
            EXPECT_EQ(loop.Connection, static_cast<size_t>(k + 1));
            const QPointF apex = loop.Apex();
            EXPECT_GT(std::hypot(apex.x() - centre.x, apex.y() - centre.y), r + 5) << zoom;
            EXPECT_EQ(ObjectAt(t, v, apex.x(), apex.y()), -(k + 2)) << "zoom " << zoom << " loop " << k;
            // Just inside the circle, toward the loop: still the zone.
            const QPointF edge = loop.ZoneCentre + loop.Outward * (r - 1);
            EXPECT_EQ(ObjectAt(t, v, edge.x(), edge.y()), 1) << zoom;
            // Beyond the loop's reach: nothing.
            const QPointF beyond = loop.Centre + loop.Outward * (loop.OuterRadius() + 11);
            EXPECT_EQ(ObjectAt(t, v, beyond.x(), beyond.y()), 0) << zoom;
        }
        EXPECT_GT(loops[0].Outward.x(), 0);
        EXPECT_LT(loops[0].Outward.y(), 0) << "the first loop leans up and right";
        EXPECT_LT(loops[1].Outward.x(), 0) << "the second a quarter turn further round";
        EXPECT_EQ(ObjectAt(t, v, static_cast<double>(centre.x), static_cast<double>(centre.y)), 1);
        // The line to the other zone is still found beside it.
        const PixelPos mid = NodeToPixel(v, 3, 3);
        EXPECT_EQ(ObjectAt(t, v, static_cast<double>(mid.x), static_cast<double>(mid.y) + 4), -1) << zoom;
    }
    // A zone right beside the loop is drawn over it and keeps its circle.
    t.Zones[1] = ZoneAt(3, 2, 40);
    const ViewState v;
    const SelfLoop loop = SelfLoops(t, v).front();
    const PixelPos near = NodeToPixel(v, 3, 2);
    const QPointF towards = QPointF(static_cast<double>(near.x), static_cast<double>(near.y)) - loop.Centre;
    const QPointF inNeighbour =
        loop.Centre + towards * ((loop.OuterRadius() + 5) / std::hypot(towards.x(), towards.y()));
    ASSERT_LT(std::hypot(inNeighbour.x() - near.x, inNeighbour.y() - near.y), ZoneRadius(v, t.Zones[1]));
    EXPECT_EQ(ObjectAt(t, v, inNeighbour.x(), inNeighbour.y()), 2);
}

TEST(ObjectAt, ZonesBeforeConnectionsLowerIndexFirst) {
    const ViewState v;
    TRmg t;
    t.Zones = {ZoneAt(0, 0), ZoneAt(1, 0, 40), ZoneAt(6, 0)};
    TConnection c = DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 2;
    t.Connections = {c, c};
    EXPECT_EQ(ObjectAt(t, v, 60, 30), 1);    // inside both zone 1 and zone 2: lower index
    EXPECT_EQ(ObjectAt(t, v, 100, 30), 2);   // zone 2's circle covers the connection
    EXPECT_EQ(ObjectAt(t, v, 250, 30), -1);  // two connections on the same line: the first
    EXPECT_EQ(ObjectAt(t, v, 250, 60), 0);
}

TEST(ObjectAt, SkipsConnectionsWithMissingZones) {
    const ViewState v;
    TRmg t;
    t.Zones = {ZoneAt(0, 0), ZoneAt(4, 0)};
    TConnection bad = DefaultConnection;
    bad.ZoneA = 0;
    bad.ZoneB = 7;
    TConnection good = DefaultConnection;
    good.ZoneA = 0;
    good.ZoneB = 1;
    t.Connections = {bad, good};
    EXPECT_EQ(ObjectAt(t, v, 150, 30), -2);
    t.Connections[1].ZoneB = -1;
    EXPECT_EQ(ObjectAt(t, v, 150, 30), 0);
}

}  // namespace
}  // namespace zw
