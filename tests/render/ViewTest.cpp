#include <gtest/gtest.h>

#include <climits>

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
    struct Case { int zoom; int64_t px; int64_t node; };
    const Case cases[] = {
        {2, 0, 0}, {2, 59, 0}, {2, 60, 1}, {2, 119, 1}, {2, -1, 0}, {2, -59, 0}, {2, -60, -1}, {2, -61, -1},
        {0, 83, 0}, {0, 84, 1}, {0, -84, -1}, {5, 23, 0}, {5, 24, 1}, {5, -24, -1},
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
    struct Case { int32_t size; int factor; };
    const Case cases[] = {{0, 4}, {3, 4}, {4, 5}, {14, 7}, {27, 10}, {28, 11}, {40, 11}, {INT32_MAX, 11},
                          {-3, 4}, {-4, 3}, {-12, 1}, {-13, 1}, {INT32_MIN, 1}};
    for (const Case& c : cases) EXPECT_EQ(ZoneRadiusFactor(c.size), c.factor) << c.size;
}

TEST(ObjectAt, ZoneHitIsStrict) {
    TRmg t;
    t.Zones = {ZoneAt(0, 0, 14), ZoneAt(4, 0, 40)};
    const ViewState v;
    struct Case { double px, py; int32_t hit; };
    const Case cases[] = {
        {30, 30, 1}, {64, 30, 1}, {65, 30, 0}, {30, 65, 0}, {30, -4, 1}, {30, -5, 0},  // radius 35
        {270 + 54, 30, 2}, {270 + 55, 30, 0}, {270 - 56, 30, 0}, {270, 30 + 54.9, 2},  // radius 55
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectAt(t, v, c.px, c.py), c.hit) << c.px << "," << c.py;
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

// A connection whose two ends are the same zone has no length: it is hit
// within 10 pixels of the zone's node (where the zone does not cover it),
// a disc and not the square of its bounding box.
TEST(ObjectAt, ConnectionFromAZoneToItselfIsHitAroundTheNode) {
    const ViewState v;  // node (1, 1) at pixel (90, 90)
    TRmg t;
    t.Zones = {ZoneAt(1, 1, -100), ZoneAt(5, 1)};  // radius 5 px, and a normal zone
    TConnection self = DefaultConnection;
    self.ZoneA = self.ZoneB = 0;
    t.Connections = {self};
    struct Case { double px, py; int32_t hit; };
    for (const Case& c : {Case{90, 90, 1}, Case{94, 90, 1},     // the zone wins
                          Case{97, 90, -1}, Case{90, 81, -1},    // 7 and 9 pixels away
                          Case{96.5, 96.5, -1},                  // 9.2 pixels away, diagonally
                          Case{99, 99, 0}, Case{81, 99, 0},      // the box's corners: 12.7 pixels
                          Case{100.5, 90, 0}, Case{330, 90, 2}}) {
        EXPECT_EQ(ObjectAt(t, v, c.px, c.py), c.hit) << c.px << "," << c.py;
    }
    // Every zoom level: 10 pixels either way, nothing beyond.
    for (int32_t zoom = 0; zoom <= 5; ++zoom) {
        const ViewState z{zoom, 0, 0};
        const double centre = z.HalfStep() * 3.0;
        EXPECT_EQ(ObjectAt(t, z, centre + 9.5, centre), -1) << zoom;
        EXPECT_EQ(ObjectAt(t, z, centre, centre - 10.5), 0) << zoom;
    }
}

TEST(ObjectAt, ZonesBeforeConnectionsLowerIndexFirst) {
    const ViewState v;
    TRmg t;
    t.Zones = {ZoneAt(0, 0), ZoneAt(1, 0, 40), ZoneAt(6, 0)};
    TConnection c = DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 2;
    t.Connections = {c, c};
    EXPECT_EQ(ObjectAt(t, v, 60, 30), 1);   // inside both zone 1 and zone 2: lower index
    EXPECT_EQ(ObjectAt(t, v, 100, 30), 2);  // zone 2's circle covers the connection
    EXPECT_EQ(ObjectAt(t, v, 250, 30), -1); // two connections on the same line: the first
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
