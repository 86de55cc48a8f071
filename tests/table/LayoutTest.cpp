/*
 * Tests the graph layout pieces: `LayoutRandom`, a linear congruential generator with multiplier
 * 134775813 and increment 1 starting from state 0; `NearestEven` rounding; and `GraphLayout`,
 * which builds a graph with `InitGraph`/`SetLink` and then places nodes with `LayoutGraph`. The
 * checks cover how many draws a layout takes, the choice order of `FindNext`, identical results
 * from fresh objects, and spacing of at least `MinDistance` between nodes. They also check that
 * generator state carries over from one layout to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "table/Layout.h"

using namespace zw;

namespace {

// Builds a path 0..n-1 plus a link from 0 to n/2; for n = 2 that extra link repeats 0-1.
void Chain(GraphLayout& g, int n) {
    g.InitGraph(n);
    for (int i = 1; i < n; ++i)
        g.SetLink(i - 1, i, true);
    g.SetLink(0, n / 2, true);
}

}  // namespace

// From state 0 the first step gives 1, and 1*100 >> 32 = 0. The next state is 134775814, scaled by
// 2^32 for `NextReal`. With range 2, the top bit of the wrapped next state is the result,
// consistent with (state*range) >> 32.
TEST(LayoutRandom, FollowsTheRecurrence) {
    LayoutRandom r;
    EXPECT_EQ(r.NextInt(100), 0u);  // state 1
    EXPECT_EQ(r.State, 1u);
    EXPECT_DOUBLE_EQ(r.NextReal(), 134775814.0 / 4294967296.0);
    r.State = 0xFFFFFFFFu;
    const uint32_t next = 0xFFFFFFFFu * 134775813u + 1u;
    EXPECT_EQ(r.NextInt(2), next >> 31);
}

// Ties go to the even neighbour, and 2.6 rounds up as usual.
TEST(NearestEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(NearestEven(0.5), 0.0);
    EXPECT_EQ(NearestEven(1.5), 2.0);
    EXPECT_EQ(NearestEven(-2.5), -2.0);
    EXPECT_EQ(NearestEven(2.6), 3.0);
}

// With one node or none, no random draw is made and State stays 0.
TEST(GraphLayout, SingleNodeStaysAtTheOriginWithoutDraws) {
    GraphLayout g;
    g.InitGraph(1);
    g.MinDistance = 3;
    g.LayoutGraph();
    EXPECT_EQ(g.Nodes[0].X, 0);
    EXPECT_EQ(g.Nodes[0].Y, 0);
    EXPECT_EQ(g.Random.State, 0u);
    g.InitGraph(0);
    g.LayoutGraph();
    EXPECT_EQ(g.Random.State, 0u);
}

TEST(GraphLayout, TwoLinkedNodes) {
    GraphLayout g;
    g.InitGraph(2);
    g.SetLink(0, 1, true);
    g.SetLink(0, 5, true);  // ignored
    g.MinDistance = 0;
    g.LayoutGraph();
    // Node 1 on the circle of radius 3 around node 0, from the first draw.
    const double a = (1.0 / 4294967296.0) * 2 * 3.14159265358979323846;  // first state is 1
    EXPECT_EQ(g.Nodes[0].X, 0);
    EXPECT_EQ(g.Nodes[1].X, NearestEven(std::cos(a) * 3));
    EXPECT_EQ(g.Nodes[1].Y, NearestEven(std::sin(a) * 3));
    EXPECT_EQ(g.Random.State, 1u);  // MinDistance 0: no draws when spreading
}

// With no links, the lowest-numbered node wins. Node 2 then wins with degree 2. With 2 placed,
// nodes 1 and 3 tie on degree 1 and the lower number is chosen. -1 means none is left.
TEST(GraphLayout, FindNextPrefersHighDegreeThenLowNumber) {
    GraphLayout g;
    g.InitGraph(4);
    EXPECT_EQ(g.FindNext(false), 0);
    g.SetLink(2, 1, true);
    g.SetLink(2, 3, true);
    EXPECT_EQ(g.FindNext(false), 2);
    g.Nodes[2].Placed = true;
    EXPECT_EQ(g.FindNext(true), 1);
    for (TNode& n : g.Nodes)
        n.Placed = true;
    EXPECT_EQ(g.FindNext(true), -1);
}

// Two fresh objects give identical coordinates. Rebuilding `a` with `Chain` does not reset its
// generator, so the second layout draws on from `after`.
TEST(GraphLayout, FirstRunIsDeterministicAndTheGeneratorCarriesOn) {
    GraphLayout a, b;
    for (GraphLayout* g : {&a, &b}) {
        Chain(*g, 30);
        g->MinDistance = 3;
        g->LayoutGraph();
    }
    for (size_t i = 0; i < a.Nodes.size(); ++i) {
        EXPECT_EQ(a.Nodes[i].X, b.Nodes[i].X);
        EXPECT_EQ(a.Nodes[i].Y, b.Nodes[i].Y);
    }
    const uint32_t after = a.Random.State;
    EXPECT_NE(after, 0u);
    Chain(a, 30);
    a.LayoutGraph();
    EXPECT_NE(a.Random.State, after);
}

// The extra i to i+3 links add cycles. Coordinates must be whole numbers, every pair of nodes at
// least `MinDistance` 3 apart, and more than one step apart on some axis.
TEST(GraphLayout, NoTwoNodesWithinOneGridStep) {
    for (int n : {2, 5, 17, 60, 150}) {
        GraphLayout g;
        Chain(g, n);
        for (int i = 0; i + 3 < n; i += 4)
            g.SetLink(i, i + 3, true);
        g.MinDistance = 3;
        g.LayoutGraph();
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(g.Nodes[i].X, std::round(g.Nodes[i].X));
            for (int j = 0; j < i; ++j) {
                const double dx = std::abs(g.Nodes[i].X - g.Nodes[j].X), dy = std::abs(g.Nodes[i].Y - g.Nodes[j].Y);
                EXPECT_GE(std::sqrt(dx * dx + dy * dy), 3.0) << n << ':' << i << ',' << j;
                EXPECT_GT(std::max(dx, dy), 1.0);
            }
        }
    }
}

// With no links, node 0 stays at the origin and the others land within 10 of it on each axis.
TEST(GraphLayout, NodesWithoutLinksAreScattered) {
    GraphLayout g;
    g.InitGraph(6);
    g.MinDistance = 0;
    g.LayoutGraph();
    EXPECT_EQ(g.Nodes[0].X, 0);
    EXPECT_EQ(g.Nodes[0].Y, 0);
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_LE(std::abs(g.Nodes[i].X), 10);
        EXPECT_LE(std::abs(g.Nodes[i].Y), 10);
    }
}
