/*
 * Tests planarity and draws planar graphs through Boost, and runs a stress step that keeps such
 * drawings free of crossings. ToBoost copies a Graph into an adjacency list. Embed renumbers its
 * edges and recomputes the planar embedding; PlanarDrawing repeats this after each augmentation
 * because added edges leave the old embedding stale. MajorizeKeepingPlanar moves one node at a
 * time, accepting a move only when Room reports no crossing and enough clearance.
 */
#include "layout/Planarity.h"

// GCC's optimizer takes a variable of Boost's drawing code for one that may
// be read before it is set (it is not); the warning is about their code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <cmath>
#include <iterator>
#include <limits>

namespace zw::tidy {

namespace {

using BoostGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::property<boost::vertex_index_t, int>,
                          boost::property<boost::edge_index_t, int>>;
using EdgeOf = boost::graph_traits<BoostGraph>::edge_descriptor;
using Embedding = std::vector<std::vector<EdgeOf>>;

BoostGraph ToBoost(const Graph& g) {
    BoostGraph b(static_cast<size_t>(g.N));
    for (auto [u, v] : g.Edges)
        boost::add_edge(static_cast<size_t>(u), static_cast<size_t>(v), b);
    return b;
}

// The planarity test and the augmentation routines read edge_index, so every edge gets a number
// 0..E-1 before each embedding, including edges the augmentations add.
void NumberEdges(BoostGraph& b) {
    int count = 0;
    auto index = boost::get(boost::edge_index, b);
    boost::graph_traits<BoostGraph>::edge_iterator it, end;
    for (boost::tie(it, end) = boost::edges(b); it != end; ++it)
        boost::put(index, *it, count++);
}

bool Embed(BoostGraph& b, Embedding& embedding) {
    NumberEdges(b);
    // &embedding[0] below needs at least one vertex; both callers only get here with N of at least
    // 3.
    embedding.assign(boost::num_vertices(b), {});
    return boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = b,
                                               boost::boyer_myrvold_params::embedding = &embedding[0]);
}

}  // namespace

bool IsPlanar(const Graph& g) {
    if (g.N < 5 || g.Edges.size() < 9)
        return true;  // K5 and K3,3 are the smallest graphs without such a drawing
    // Euler's bound limits a simple planar graph on N >= 3 nodes to 3N - 6 edges, so 6 nodes with
    // 13 connections are rejected without Boost.
    if (g.Edges.size() > 3 * static_cast<size_t>(g.N) - 6)
        return false;
    BoostGraph b = ToBoost(g);
    Embedding embedding;
    return Embed(b, embedding);
}

std::vector<Vec> PlanarDrawing(const Graph& g) {
    const size_t n = static_cast<size_t>(g.N);
    // Two nodes or fewer cannot cross, so they go on the x axis at 0 and 2.
    if (n < 3) {
        std::vector<Vec> pos(n);
        for (size_t i = 0; i < n; ++i)
            pos[i] = {static_cast<double>(2 * i), 0.0};
        return pos;
    }
    if (!IsPlanar(g))
        return {};
    BoostGraph b = ToBoost(g);
    Embedding embedding;
    if (!Embed(b, embedding))
        return {};
    // Connecting, then biconnecting, then making maximal each add edges but never vertices. The
    // graph is re-embedded after each step, and the n positions still match the nodes.
    boost::make_connected(b);
    if (!Embed(b, embedding))
        return {};
    boost::make_biconnected_planar(b, &embedding[0]);
    if (!Embed(b, embedding))
        return {};
    boost::make_maximal_planar(b, &embedding[0]);
    if (!Embed(b, embedding))
        return {};
    // Chrobak–Payne needs a maximal planar graph, its embedding and a canonical ordering, which is
    // why the steps above come first.
    const auto map = boost::make_iterator_property_map(embedding.begin(), boost::get(boost::vertex_index, b));
    std::vector<boost::graph_traits<BoostGraph>::vertex_descriptor> ordering;
    boost::planar_canonical_ordering(b, map, std::back_inserter(ordering));
    // Boost's drawing writes members named x and y through the property map; they are copied to
    // doubles below.
    struct Coord {
        size_t x = 0;
        size_t y = 0;
    };
    std::vector<Coord> drawing(n);
    boost::chrobak_payne_straight_line_drawing(
        b, map, ordering.begin(), ordering.end(),
        boost::make_iterator_property_map(drawing.begin(), boost::get(boost::vertex_index, b)));
    std::vector<Vec> pos(n);
    for (size_t i = 0; i < n; ++i)
        pos[i] = {static_cast<double>(drawing[i].x), static_cast<double>(drawing[i].y)};
    return pos;
}

namespace {

int Turn(Vec a, Vec b, Vec c) {
    const double v = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    // This is the sign of the cross product: +1 counterclockwise, -1 clockwise, 0 collinear.
    return (v > 0) - (v < 0);
}

bool Cross(Vec a, Vec b, Vec c, Vec d) {
    // Only proper crossings count. (0,0)-(2,2) against (0,2)-(2,0) crosses, while touching ends or
    // collinear overlap do not.
    return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

// The smallest distance between node i (at p) with its connections and
// the rest of the drawing; negative when a connection of i crosses another.
double Room(const std::vector<Vec>& pos, const Graph& g, int i, Vec p) {
    double room = std::numeric_limits<double>::infinity();
    const auto& mine = g.Neighbours[static_cast<size_t>(i)];
    for (int j : mine) {
        const Vec q = pos[static_cast<size_t>(j)];
        for (auto [a, b] : g.Edges) {
            // Connections sharing an end with i or j are skipped, since they can meet the moved
            // edge only at that end.
            if (a == i || b == i || a == j || b == j)
                continue;
            if (Cross(p, q, pos[static_cast<size_t>(a)], pos[static_cast<size_t>(b)]))
                return -1;
        }
        for (int u = 0; u < g.N; ++u)
            if (u != i && u != j)
                room = std::min(room, SegmentDistanceSquared(pos[static_cast<size_t>(u)], p, q));
    }
    // Next, p is checked against every connection not at i. With no neighbours and no such
    // connection, the room stays infinite.
    for (auto [a, b] : g.Edges)
        if (a != i && b != i)
            room = std::min(room, SegmentDistanceSquared(p, pos[static_cast<size_t>(a)], pos[static_cast<size_t>(b)]));
    return std::sqrt(room);
}

}  // namespace

void MajorizeKeepingPlanar(std::vector<Vec>& pos, const StressModel& m, const Graph& g, int maxSweeps, int64_t& work,
                           int64_t limit) {
    const int n = m.N();
    // The clearance demanded is capped at a third of the unit. With unit 3, a node 5 from
    // everything may come within 1, while one at 0.6 must keep 0.6.
    const double wanted = m.Unit() / 3;
    const auto size = static_cast<int64_t>(g.N) + static_cast<int64_t>(g.Edges.size());
    for (int sweep = 0; sweep < maxSweeps && work < limit; ++sweep) {
        bool moved = false;
        for (int i = 0; i < n && work < limit; ++i) {
            const Vec old = pos[static_cast<size_t>(i)];
            const uint16_t* row = m.Row(i);
            double sx = 0, sy = 0, ws = 0;
            for (int j = 0; j < n; ++j) {
                if (j == i)
                    continue;
                const Vec d = old - pos[static_cast<size_t>(j)];
                const double len = std::max(Length(d), 1e-9);
                const double w = m.Weight(row[j]);
                sx += w * (pos[static_cast<size_t>(j)].X + m.Target(row[j]) * d.X / len);
                sy += w * (pos[static_cast<size_t>(j)].Y + m.Target(row[j]) * d.Y / len);
                ws += w;
            }
            work += n;
            if (!(ws > 0))
                continue;
            const Vec target{sx / ws, sy / ws};
            const auto degree = static_cast<int64_t>(g.Neighbours[static_cast<size_t>(i)].size()) + 1;
            // If i's connections already cross something, Room is -1 and the first step is always
            // accepted.
            const double before = std::min(wanted, Room(pos, g, i, old));
            work += degree * size;
            // The steps tried are 1, 0.5, 0.25 and 0.125 of the way to the target; if none keeps
            // the clearance, the node stays put.
            for (double step = 1.0; step > 0.1; step /= 2) {
                const Vec p = old + (target - old) * step;
                work += degree * size;
                if (Room(pos, g, i, p) >= before) {
                    pos[static_cast<size_t>(i)] = p;
                    // Moves under a thousandth of the unit do not count, so a sweep of only tiny
                    // moves ends the sweeps.
                    moved = moved || Length(p - old) > 1e-3 * m.Unit();
                    break;
                }
            }
        }
        if (!moved)
            break;
    }
}

double NodeEdgeSeparation(const std::vector<Vec>& pos, const Graph& g) {
    double least = std::numeric_limits<double>::infinity();
    for (auto [a, b] : g.Edges)
        for (int u = 0; u < g.N; ++u)
            if (u != a && u != b)
                least = std::min(least, SegmentDistanceSquared(pos[static_cast<size_t>(u)], pos[static_cast<size_t>(a)],
                                                               pos[static_cast<size_t>(b)]));
    // The result is infinite when no node lies off a connection, for example when there are no
    // connections.
    return std::sqrt(least);
}

}  // namespace zw::tidy
