// Automatic layout of imported zones: the zones are the nodes of an
// undirected graph whose edges are the connections. The drawing grows from
// the best-connected node; then nodes are moved apart until every two of
// them are at least MinDistance apart, on whole-number positions.
#pragma once

#include <cstdint>
#include <vector>

namespace zw {

// The layout's own pseudo-random generator: 32-bit state, 0 at first,
// never reseeded; each draw first sets state = state * 134775813 + 1.
class LayoutRandom {
public:
    uint32_t State = 0;
    // 0..n-1: the upper 32 bits of state * n.
    uint32_t NextInt(uint32_t n);
    // [0, 1): state / 2^32.
    double NextReal();
};

struct TNode {
    std::vector<bool> Links;  // entry k: linked to node k
    double X = 0;
    double Y = 0;
    bool Placed = false;
};

// Nodes, MinDistance and the generator of one program run. The owner keeps
// one instance for the whole run, so that the generator continues from one
// import to the next.
class GraphLayout {
public:
    std::vector<TNode> Nodes;
    double MinDistance = 0;
    LayoutRandom Random;

    // n nodes, no links, none placed.
    void InitGraph(int n);
    // Sets the link both ways; node numbers out of range are ignored. Links
    // change only through here (the neighbour lists follow them).
    void SetLink(int a, int b, bool value);
    // Computes X and Y of every node; afterwards they are whole numbers.
    void LayoutGraph();

    // Highest degree (among unplaced nodes when onlyUnplaced), ties to the
    // lowest number; -1 when there is no candidate.
    int FindNext(bool onlyUnplaced) const;
    // Positions node i from its placed neighbours.
    void PlaceNode(int i);

private:
    std::vector<int> degree_;
    // The true entries of each node's Links, in increasing order once
    // sorted; they spare the layout the n x n matrix.
    std::vector<std::vector<int>> neighbours_;
    bool neighboursSorted_ = true;
    void SortNeighbours();
    void CountDegrees();
    void Spread();
};

// Nearest integer, halves to the even neighbour.
double NearestEven(double v);

}  // namespace zw
