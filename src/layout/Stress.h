// Stress model of a connected graph and the two steps that draw it in the
// plane: an initial drawing by pivot multidimensional scaling and stress
// majorization from any initial drawing.
//
//   U. Brandes, C. Pich: "Eigensolver Methods for Progressive
//   Multidimensional Scaling of Large Data", Graph Drawing 2006, LNCS 4372.
//   E. R. Gansner, Y. Koren, S. North: "Graph Drawing by Stress
//   Majorization", Graph Drawing 2004, LNCS 3383.
//
// Two nodes h hops apart should lie Unit * h apart; the stress of a drawing
// is the sum over all pairs of w * (distance - Unit * h)^2 with the weight
// w = (Unit * h)^-2, so that near pairs count more than far ones.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/Geometry.h"
#include "layout/LayoutGraph.h"

namespace zw::tidy {

class StressModel {
public:
    // `hops` from HopDistances of a connected graph of n nodes.
    StressModel(int n, std::vector<uint16_t> hops, double unit);

    int N() const { return n_; }
    uint16_t Hops(int i, int j) const {
        return hops_[static_cast<size_t>(i) * static_cast<size_t>(n_) + static_cast<size_t>(j)];
    }
    const uint16_t* Row(int i) const { return &hops_[static_cast<size_t>(i) * static_cast<size_t>(n_)]; }
    double Target(uint16_t h) const { return unit_ * h; }
    double Weight(uint16_t h) const { return weight_[h]; }
    double Unit() const { return unit_; }

    double Stress(const std::vector<Vec>& pos) const;

private:
    int n_;
    std::vector<uint16_t> hops_;
    double unit_;
    std::vector<double> weight_;  // by hop count
};

// A drawing from the first two principal directions of the distances to
// up to `pivots` pivots chosen far apart. Deterministic.
std::vector<Vec> PivotMds(const StressModel& model, int pivots);

// Scales `pos` about the origin by the factor that lowers the stress most.
void ScaleToModel(std::vector<Vec>& pos, const StressModel& model);

// Stress majorization, moving one node at a time to the minimum of its
// majorizing function (the localized form of the method), until a sweep
// lowers the stress by less than `tolerance` of itself or after
// `maxSweeps` sweeps. Returns the number of sweeps made.
int MajorizeStress(std::vector<Vec>& pos, const StressModel& model, int maxSweeps, double tolerance);

}  // namespace zw::tidy
