#include "layout/Planarity.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <iterator>

namespace zw::tidy {

namespace {

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                         boost::property<boost::vertex_index_t, int>,
                                         boost::property<boost::edge_index_t, int>>;
using EdgeOf = boost::graph_traits<BoostGraph>::edge_descriptor;
using Embedding = std::vector<std::vector<EdgeOf>>;

BoostGraph ToBoost(const Graph& g)
{
    BoostGraph b(static_cast<size_t>(g.N));
    for (auto [u, v] : g.Edges)
        boost::add_edge(static_cast<size_t>(u), static_cast<size_t>(v), b);
    return b;
}

void NumberEdges(BoostGraph& b)
{
    int count = 0;
    auto index = boost::get(boost::edge_index, b);
    boost::graph_traits<BoostGraph>::edge_iterator it, end;
    for (boost::tie(it, end) = boost::edges(b); it != end; ++it)
        boost::put(index, *it, count++);
}

bool Embed(BoostGraph& b, Embedding& embedding)
{
    NumberEdges(b);
    embedding.assign(boost::num_vertices(b), {});
    return boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = b,
                                               boost::boyer_myrvold_params::embedding = &embedding[0]);
}

}  // namespace

bool IsPlanar(const Graph& g)
{
    if (g.N < 5 || g.Edges.size() < 9)
        return true;  // K5 and K3,3 are the smallest graphs without such a drawing
    if (g.Edges.size() > 3 * static_cast<size_t>(g.N) - 6)
        return false;
    BoostGraph b = ToBoost(g);
    Embedding embedding;
    return Embed(b, embedding);
}

std::vector<Vec> PlanarDrawing(const Graph& g)
{
    const size_t n = static_cast<size_t>(g.N);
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
    boost::make_connected(b);
    if (!Embed(b, embedding))
        return {};
    boost::make_biconnected_planar(b, &embedding[0]);
    if (!Embed(b, embedding))
        return {};
    boost::make_maximal_planar(b, &embedding[0]);
    if (!Embed(b, embedding))
        return {};
    std::vector<boost::graph_traits<BoostGraph>::vertex_descriptor> ordering;
    boost::planar_canonical_ordering(b, &embedding[0], std::back_inserter(ordering));
    struct Coord {
        size_t x = 0;
        size_t y = 0;
    };
    std::vector<Coord> drawing(n);
    boost::chrobak_payne_straight_line_drawing(b, &embedding[0], ordering.begin(), ordering.end(), &drawing[0]);
    std::vector<Vec> pos(n);
    for (size_t i = 0; i < n; ++i)
        pos[i] = {static_cast<double>(drawing[i].x), static_cast<double>(drawing[i].y)};
    return pos;
}

}  // namespace zw::tidy
