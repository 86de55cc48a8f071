// The tidy layout: the placing rule, determinism, the start zones' sides,
// odd connections, separate parts and the size limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>

#include "LayoutTestSupport.h"
#include "layout/LayoutMeasures.h"
#include "layout/TidyLayout.h"
#include "support/ResultAssert.h"

using zw::test::Ok;

using namespace zw;
using namespace zw::test;

namespace {

// Connections that pass closer to a zone they do not join than the zone's
// radius on the canvas (size 14: 7/12 grid units).
int ConnectionsOverZones(const TRmg& t) {
    int found = 0;
    for (const TConnection& c : t.Connections) {
        const TZone& a = t.Zones[static_cast<size_t>(c.ZoneA)];
        const TZone& b = t.Zones[static_cast<size_t>(c.ZoneB)];
        for (size_t u = 0; u < t.Zones.size(); ++u) {
            if (static_cast<int32_t>(u) == c.ZoneA || static_cast<int32_t>(u) == c.ZoneB)
                continue;
            const double px = t.Zones[u].GridX - a.GridX, py = t.Zones[u].GridY - a.GridY;
            const double dx = b.GridX - a.GridX, dy = b.GridY - a.GridY;
            const double len2 = dx * dx + dy * dy;
            const double s = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            if (std::hypot(px - s * dx, py - s * dy) < 7.0 / 12)
                ++found;
        }
    }
    return found;
}

TRmg Grid(int w, int h) {
    std::vector<std::pair<int32_t, int32_t>> at;
    std::vector<Edge> edges;
    TestRandom r(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            // Scrambled positions: the layout has to find the grid itself.
            at.emplace_back(static_cast<int32_t>(r.Below(40)), static_cast<int32_t>(r.Below(40)));
            if (x + 1 < w)
                edges.push_back({i, i + 1});
            if (y + 1 < h)
                edges.push_back({i, i + w});
        }
    return MakeTemplate(at, edges);
}

}  // namespace

TEST(TidyLayout, EmptyTemplateAndSingleZone) {
    TRmg empty = DefaultTemplate;
    EXPECT_TRUE(TidyPositions(empty).empty());
    EXPECT_TRUE(Ok(ApplyTidyLayout(empty)));

    const TRmg one = MakeTemplate({{5, -7}}, {});
    EXPECT_EQ(TidyPositions(one), (std::vector<GridPosition>{{5, -7}}));
    // A zone joined only to itself, even by several connections.
    const TRmg loop = MakeTemplate({{5, -7}}, {{0, 0}, {0, 0}});
    EXPECT_EQ(TidyPositions(loop), (std::vector<GridPosition>{{5, -7}}));
}

TEST(TidyLayout, SameTemplateSameLayout) {
    const TRmg t = RandomTemplate(11, 30, 15, 20);
    const auto first = TidyPositions(t);
    // Another template laid out in between leaves nothing behind.
    (void)TidyPositions(RandomTemplate(12, 12, 4, 10));
    EXPECT_EQ(TidyPositions(t), first);
    TRmg copy = t;
    EXPECT_EQ(TidyPositions(copy), first);
    // The result does not depend on the zones' other fields.
    for (TZone& z : copy.Zones)
        z.TownMode = 1;
    EXPECT_EQ(TidyPositions(copy), first);
}

TEST(TidyLayout, KeepsThePlacingRuleOnGeneratedTemplates) {
    struct Case {
        const char* Name;
        TRmg T;
    };
    std::vector<Case> cases;
    for (uint32_t seed = 1; seed <= 6; ++seed)
        cases.push_back(
            {"random", RandomTemplate(seed, 5 + 9 * static_cast<int>(seed), 3 * static_cast<int>(seed), 25)});
    {
        std::vector<Edge> star;
        for (int i = 1; i < 25; ++i)
            star.push_back({0, i});
        cases.push_back({"star of 24", MakeTemplate(std::vector<std::pair<int32_t, int32_t>>(25, {0, 0}), star)});
    }
    {
        std::vector<Edge> all;
        for (int i = 0; i < 9; ++i)
            for (int j = i + 1; j < 9; ++j)
                all.push_back({i, j});
        cases.push_back({"complete, all zones on one node",
                         MakeTemplate(std::vector<std::pair<int32_t, int32_t>>(9, {3, 3}), all)});
    }
    {
        std::vector<std::pair<int32_t, int32_t>> at;
        for (int i = 0; i < 30; ++i)
            at.emplace_back(i % 6, i / 6);
        cases.push_back({"no connections, zones crowded", MakeTemplate(at, {})});
    }
    {
        const int32_t top = std::numeric_limits<int32_t>::max(), bottom = std::numeric_limits<int32_t>::min();
        cases.push_back({"at the ends of the grid",
                         MakeTemplate({{top, top}, {top - 1, top}, {bottom, bottom}, {bottom, top}, {top, bottom}},
                                      {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 2}})});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto p = TidyPositions(c.T);
        ASSERT_EQ(p.size(), c.T.Zones.size());
        EXPECT_TRUE(KeepsPlacingRule(p));
    }
}

TEST(TidyLayout, PlanarGraphsComeOutWithoutCrossings) {
    // A cycle of 12 with chords that a circle draws without crossings, a
    // wheel (hub joined to a cycle of 10) and a tree.
    std::vector<Edge> chords;
    for (int i = 0; i < 12; ++i)
        chords.push_back({i, (i + 1) % 12});
    for (Edge e : std::vector<Edge>{{0, 6}, {0, 3}, {3, 6}, {6, 9}, {9, 0}, {1, 3}, {7, 9}})
        chords.push_back(e);
    std::vector<Edge> wheel;
    for (int i = 1; i <= 10; ++i) {
        wheel.push_back({0, i});
        wheel.push_back({i, i % 10 + 1});
    }
    TestRandom r(3);
    auto scattered = [&](int n) {
        std::vector<std::pair<int32_t, int32_t>> at;
        for (int i = 0; i < n; ++i)
            at.emplace_back(static_cast<int32_t>(r.Below(30)), static_cast<int32_t>(r.Below(30)));
        return at;
    };
    std::vector<Edge> tree;  // binary, four levels below the root
    for (int i = 1; i < 31; ++i)
        tree.push_back({(i - 1) / 2, i});
    // Two players' zones as a real two-player table has them, drawn as the
    // import lays them out: without crossings, but snapping a compact
    // drawing of it to the grid makes some that the search must remove.
    const TRmg duel =
        MakeTemplate({{-14, 5}, {4, -15}, {0, 0}, {-8, -1}, {-2, -8}, {-10, -9}},
                     {{0, 2}, {0, 3}, {0, 5}, {1, 2}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {3, 5}, {4, 5}}, {0, 1});
    const TRmg cases[] = {Grid(5, 5),
                          Grid(8, 3),
                          MakeTemplate(scattered(12), chords),
                          MakeTemplate(scattered(11), wheel),
                          MakeTemplate(scattered(31), tree),
                          duel};
    for (const TRmg& t : cases) {
        SCOPED_TRACE(t.Zones.size());
        const TRmg tidy = Placed(t, TidyPositions(t));
        EXPECT_EQ(MeasureLayout(tidy).Crossings, 0);
        EXPECT_EQ(ConnectionsOverZones(tidy), 0);
        EXPECT_TRUE(KeepsPlacingRule(TidyPositions(t)));
    }
}

TEST(TidyLayout, LayingOutATidyTemplateAgainKeepsIt) {
    for (const TRmg& t :
         {Grid(4, 4), RandomTemplate(2, 10, 5, 12), RandomTemplate(5, 16, 8, 12), RandomTemplate(7, 24, 12, 12)}) {
        const auto once = TidyPositions(t);
        EXPECT_EQ(TidyPositions(Placed(t, once)), once);
    }
}

TEST(TidyLayout, ConnectedZonesEndAsCloseAsAllowed) {
    // A path of five zones drawn far apart comes back with its links one
    // free node long.
    const TRmg t = MakeTemplate({{0, 0}, {30, 0}, {60, 0}, {90, 0}, {120, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}});
    const auto p = TidyPositions(t);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const int64_t dx = std::abs(static_cast<int64_t>(p[i].X) - p[i + 1].X);
        const int64_t dy = std::abs(static_cast<int64_t>(p[i].Y) - p[i + 1].Y);
        EXPECT_EQ(std::max(dx, dy), 2) << i;
    }
    // ...and stays where it was: its centre does not move away.
    double cx = 0;
    for (const GridPosition& q : p)
        cx += q.X;
    EXPECT_NEAR(cx / 5, 60, 2);
}

TEST(TidyLayout, StartZonesKeepTheirSides) {
    // Two players, each with a start zone and two zones of its own, joined
    // through a centre; drawn with player 1 on the left (then on the right,
    // at the top, at the bottom), the layout keeps player 1 there.
    struct Case {
        int32_t Dx, Dy;  // where player 2 is, seen from player 1
    };
    const std::vector<Edge> edges{{0, 1}, {1, 2}, {2, 6}, {3, 4}, {4, 5}, {5, 6}, {1, 4}};
    for (Case c : {Case{1, 0}, Case{-1, 0}, Case{0, 1}, Case{0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.Dx << ", " << c.Dy);
        auto at = [&](int32_t along, int32_t across) {
            return std::pair{along * c.Dx + across * c.Dy, along * c.Dy + across * c.Dx};
        };
        const TRmg t =
            MakeTemplate({at(0, 0), at(6, 3), at(12, -3), at(40, 1), at(33, -2), at(28, 4), at(20, 0)}, edges, {0, 3});
        const auto p = TidyPositions(t);
        const int64_t along =
            static_cast<int64_t>(p[3].X - p[0].X) * c.Dx + static_cast<int64_t>(p[3].Y - p[0].Y) * c.Dy;
        EXPECT_GT(along, 0);
        EXPECT_TRUE(KeepsPlacingRule(p));
    }
}

TEST(TidyLayout, SelfAndRepeatedConnectionsChangeNothing) {
    const TRmg plain = RandomTemplate(5, 20, 6, 15);
    TRmg odd = plain;
    TConnection c = DefaultConnection;
    for (int k = 0; k < 3; ++k) {
        c.ZoneA = c.ZoneB = 4 + k;
        odd.Connections.push_back(c);                                          // a zone joined to itself
        odd.Connections.push_back(plain.Connections[static_cast<size_t>(k)]);  // once more
        std::swap(c.ZoneA, c.ZoneB);
    }
    c.ZoneA = 2;
    c.ZoneB = 9;
    odd.Connections.push_back(c);
    std::swap(c.ZoneA, c.ZoneB);
    odd.Connections.push_back(c);  // both directions
    // Connections naming no zone (only a damaged project holds them).
    c.ZoneA = -1;
    odd.Connections.push_back(c);
    c.ZoneA = 20;
    odd.Connections.push_back(c);

    TRmg withTwoNine = plain;
    c.ZoneA = 2;
    c.ZoneB = 9;
    withTwoNine.Connections.push_back(c);
    EXPECT_EQ(TidyPositions(odd), TidyPositions(withTwoNine));
    EXPECT_TRUE(KeepsPlacingRule(TidyPositions(odd)));
}

TEST(TidyLayout, SeparatePartsLieNearAndApart) {
    // A square joined as a cycle, a pair far to its right, and two lone
    // zones, one of them very far below.
    const TRmg t = MakeTemplate({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {500, 2}, {504, 2}, {2, -20}, {2, 100000}},
                                {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}});
    const auto p = TidyPositions(t);
    EXPECT_TRUE(KeepsPlacingRule(p));
    int32_t minX = p[0].X, maxX = p[0].X, minY = p[0].Y, maxY = p[0].Y;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, p[static_cast<size_t>(i)].X);
        maxX = std::max(maxX, p[static_cast<size_t>(i)].X);
        minY = std::min(minY, p[static_cast<size_t>(i)].Y);
        maxY = std::max(maxY, p[static_cast<size_t>(i)].Y);
    }
    // The pair lies to the right of the square, a few nodes away.
    EXPECT_GE(std::min(p[4].X, p[5].X), maxX + 3);
    EXPECT_LE(std::min(p[4].X, p[5].X), maxX + 8);
    // The lone zones keep their sides too, and stay close.
    EXPECT_LT(p[6].Y, minY);
    EXPECT_GT(p[7].Y, maxY);
    EXPECT_LE(p[7].Y, maxY + 8);
    const TRmg tidy = Placed(t, p);
    EXPECT_EQ(MeasureLayout(tidy).Crossings, 0);
}

TEST(TidyLayout, RefusesTemplatesBeyondItsLimits) {
    TRmg many = DefaultTemplate;
    many.Zones.assign(kMaxTidyZones + 1, DefaultZone);
    EXPECT_NE(TidyLayoutProblem(many).error().find(std::to_string(kMaxTidyZones + 1)), std::string::npos);
    TRmg huge = DefaultTemplate;
    huge.Zones.assign(10000, DefaultZone);
    const TRmg before = huge;
    const Result<> refused = ApplyTidyLayout(huge);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              "Шаблон содержит слишком много локаций (10000); упорядочить расположение можно, когда их не "
              "более 2000.");
    EXPECT_EQ(huge, before);
    EXPECT_EQ(TidyPositions(huge)[9999], (GridPosition{before.Zones[9999].GridX, before.Zones[9999].GridY}));

    TRmg dense = DefaultTemplate;
    dense.Zones.assign(10, DefaultZone);
    dense.Connections.assign(kMaxTidyConnections + 1, DefaultConnection);
    const Result<> tooDense = ApplyTidyLayout(dense);
    EXPECT_FALSE(tooDense.ok());
    EXPECT_NE(tooDense.error().find("переходов"), std::string::npos) << tooDense.error();
    dense.Connections.resize(kMaxTidyConnections);
    EXPECT_TRUE(TidyLayoutProblem(dense).ok());
}

namespace {

// A maximal planar graph built by putting each new zone into a triangle
// of the drawing so far (joined to its three corners), the triangles
// chosen by the test's generator: planar, but no stress drawing of it
// comes out without crossings.
TRmg Stacked(uint32_t seed, int n) {
    TestRandom r(seed);
    std::vector<Edge> edges{{0, 1}, {1, 2}, {2, 0}};
    std::vector<std::array<int, 3>> faces{{0, 1, 2}};
    for (int v = 3; v < n; ++v) {
        const size_t f = r.Below(static_cast<uint32_t>(faces.size()));
        const auto [a, b, c] = faces[f];
        edges.push_back({a, v});
        edges.push_back({b, v});
        edges.push_back({c, v});
        faces[f] = {a, b, v};
        faces.push_back({b, c, v});
        faces.push_back({a, c, v});
    }
    std::vector<std::pair<int32_t, int32_t>> at;
    for (int v = 0; v < n; ++v)
        at.emplace_back(static_cast<int32_t>(r.Below(30)), static_cast<int32_t>(r.Below(30)));
    return MakeTemplate(at, edges);
}

}  // namespace

TEST(TidyLayout, ConnectionsKeepClearOfOtherZonesAndShowALine) {
    struct Case {
        const char* Name;
        TRmg T;
    };
    std::vector<Case> cases;
    // A path drawn on one line with a zone of another part between its
    // ends, big zones, the path's own middle zone in the way.
    cases.push_back({"path through a third zone",
                     MakeTemplate({{0, 0}, {8, 0}, {4, 0}, {4, 6}, {2, 3}}, {{0, 1}, {2, 3}, {3, 4}, {4, 2}})});
    // A star of big zones: twelve lines leave the hub.
    {
        std::vector<Edge> star;
        for (int i = 1; i < 13; ++i)
            star.push_back({0, i});
        TRmg t = MakeTemplate(std::vector<std::pair<int32_t, int32_t>>(13, {0, 0}), star);
        for (TZone& z : t.Zones)
            z.Size = 40;
        cases.push_back({"star of big zones", t});
    }
    // Random templates with zones of all sizes.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        TRmg t = RandomTemplate(seed, 12 + 8 * static_cast<int>(seed), 4 * static_cast<int>(seed), 20);
        TestRandom r(seed * 31);
        for (TZone& z : t.Zones)
            z.Size = static_cast<int32_t>(r.Below(60));
        cases.push_back({"random, mixed sizes", t});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto p = TidyPositions(c.T);
        const LayoutMeasures m = MeasureLayout(Placed(c.T, p));
        EXPECT_EQ(m.PhantomLinks, 0);
        EXPECT_EQ(m.ShortLines, 0);
        EXPECT_EQ(ConnectionsOverZones(Placed(c.T, p)), 0);
        EXPECT_TRUE(KeepsPlacingRule(p));
    }
}

TEST(TidyLayout, PlanarTemplatesThatStressDrawsCrossedComeOutWithout) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        const TRmg t = Stacked(seed, 14 + 8 * static_cast<int>(seed));
        SCOPED_TRACE(t.Zones.size());
        ASSERT_TRUE(IsPlanarTemplate(t));
        const auto p = TidyPositions(t);
        const LayoutMeasures m = MeasureLayout(Placed(t, p));
        EXPECT_EQ(m.Crossings, 0);
        EXPECT_EQ(m.PhantomLinks, 0);
        EXPECT_EQ(m.ShortLines, 0);
        EXPECT_TRUE(KeepsPlacingRule(p));
    }
}

TEST(TidyLayout, ManyZonesWithoutConnectionsGoIntoAGridBeside) {
    // A cycle and 600 lone zones all drawn on the cycle's spot.
    std::vector<std::pair<int32_t, int32_t>> at{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int i = 0; i < 600; ++i)
        at.emplace_back(2, 2);
    const TRmg t = MakeTemplate(at, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
    const auto p = TidyPositions(t);
    EXPECT_TRUE(KeepsPlacingRule(p));
    int32_t minX = p[0].X, maxX = minX, minY = p[0].Y, maxY = minY;
    for (const GridPosition& q : p) {
        minX = std::min(minX, q.X);
        maxX = std::max(maxX, q.X);
        minY = std::min(minY, q.Y);
        maxY = std::max(maxY, q.Y);
    }
    // About a square of 600 zones three units apart, beside the cycle.
    EXPECT_LE(maxX - minX, 120);
    EXPECT_LE(maxY - minY, 120);
}

TEST(TidyLayout, CancelledLayoutGivesNoPositions) {
    const TRmg t = RandomTemplate(9, 40, 20, 20);
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(TidyPositions(t, &cancel).has_value());
    cancel = false;
    const auto p = TidyPositions(t, &cancel);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, TidyPositions(t));
}
