// Putting a drawing of one connected component onto grid nodes no two of
// which are neighbours (Chebyshev distance at least 2), then improving it
// node by node on the grid: fewer crossing connections, no connection
// running over a zone it does not join, connected zones close together.
//
// The cost weighs crossings and node-to-connection closeness against the
// stress of the drawing, after the energy of
//   R. Davidson, D. Harel: "Drawing Graphs Nicely Using Simulated
//   Annealing", ACM Transactions on Graphics 15(4), 1996,
// but the search is a plain descent over grid moves and swaps, so that the
// result is the same on every run.
#pragma once

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "layout/Geometry.h"
#include "layout/GridIndex.h"
#include "layout/LayoutGraph.h"
#include "layout/Stress.h"

namespace zw::tidy {

// Grid nodes taken by nodes of the drawing.
class Occupancy {
public:
    void Put(Node at, int v) { at_[Key(at)] = v; }
    void Remove(Node at) { at_.erase(Key(at)); }
    int At(Node at) const;
    // No node other than `self` and `other` on `at` or one of its eight
    // neighbours.
    bool FreeFor(Node at, int self, int other = -1) const;

private:
    static uint64_t Key(Node at) {
        return (static_cast<uint64_t>(at.X) << 32) ^ (static_cast<uint64_t>(at.Y) & 0xFFFFFFFFull);
    }
    std::unordered_map<uint64_t, int> at_;
};

// Each node goes, nearest first to the drawing's centre, onto the free grid
// node closest to its position.
std::vector<Node> SnapToGrid(const std::vector<Vec>& pos);

// What makes a grid drawing worse, against its stress. Stretching one
// connection to twice its length costs about 1. The rules rank: a
// connection running over a zone it does not join (a conflict) outweighs
// any number of short lines the search could trade for it, a connection
// with too little visible line outweighs crossings, and a crossing costs
// more than a pair of start zones that changed sides. (The crossing weight
// was found on the real templates: heavier crossings gave fewer of them at
// little cost in area.)
struct GridCosts {
    double Crossing = 25.0;
    double Conflict = 1e9;
    double Short = 1e7;
    double SignMiss = 10.0;
};

// For a planar component a crossing outweighs any gain in compactness a
// single move could make, so the search never lets one in.
constexpr double kPlanarCrossing = 1e5;

struct GridScore {
    int64_t Crossings = 0;
    int64_t Conflicts = 0;   // a connection passing over a zone it does not join
    int64_t ShortLines = 0;  // connections with less visible line than the minimum
    int64_t SignMisses = 0;  // pairs of start zones on other sides than before
    double Stress = 0;
    double Total = 0;
};

// One component to be placed: its graph, its stress model, each zone's
// drawn radius (grid units), and its start zones with the positions the
// user gave them. A connection must pass every other zone's circle with a
// small margin, and show at least one grid unit of line between the
// circles of its ends.
class GridProblem {
public:
    GridProblem(const Graph& g, const StressModel& model, std::vector<double> radius, std::vector<int> starts,
                const std::vector<Vec>& original, GridCosts costs = {});

    // The total is infinite for a drawing spread over more than 2^20 grid
    // units.
    GridScore Score(const std::vector<Node>& nodes) const;
    // Moves and swaps nodes while that lowers the total cost. Each step of
    // work is taken from `budget`; the search ends when it is spent.
    void Refine(std::vector<Node>& nodes, int64_t& budget) const;
    // Moves each zone that still takes part in a conflict or a short line
    // to the nearest free grid node (on rings of growing radius, within a
    // bound) where it takes part in none and makes none elsewhere.
    void Repair(std::vector<Node>& nodes, int64_t& budget) const;

    // A flag another thread may set to end Refine and Repair early.
    void SetCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }

    double Clearance(int v) const { return clearance_[static_cast<size_t>(v)]; }
    // The smallest length of connection e that leaves one grid unit of
    // line between the circles of its ends.
    double MinLength(int e) const { return minLength_[static_cast<size_t>(e)]; }

private:
    struct Counts {
        int64_t Crossings = 0, Conflicts = 0, Shorts = 0;
    };

    const Graph& g_;
    const StressModel& model_;
    std::vector<double> clearance_;
    std::vector<double> minLength_;  // per edge
    std::vector<int> starts_;
    std::vector<int> startIndex_;        // per node: its place in starts_, or -1
    std::vector<int8_t> signX_, signY_;  // per pair of starts, as the user had them
    GridCosts costs_;

    double maxClearance_ = 0;
    const std::atomic<bool>* cancel_ = nullptr;

    bool Stop(int64_t budget) const { return budget <= 0 || (cancel_ && cancel_->load(std::memory_order_relaxed)); }

    bool TooShort(const std::vector<Node>& nodes, int e) const;
    // The parts of the cost that change when the nodes of `set` (one or
    // two) move: stress and start sides, and crossings, connections over
    // zones and short lines. `index` lists the drawing as it was before the
    // move.
    double Soft(const std::vector<Node>& nodes, const int* set, int count, int64_t& work) const;
    double Geometry(const std::vector<Node>& nodes, const int* set, int count, GridIndex& index, int64_t& work,
                    Counts* counts = nullptr) const;
    int64_t SignMisses(const std::vector<Node>& nodes, int a, int b) const;
};

// How near a connection may pass the centre of a zone it does not join:
// the zone's radius and a margin, so that the line visibly misses the
// circle.
constexpr double kClearanceMargin = 0.15;
// Visible line a connection keeps between the circles of its ends.
constexpr double kMinVisibleLine = 1.0;

}  // namespace zw::tidy
