/*
 * Builds and refines stress layouts from a matrix of hop counts. StressModel holds the counts and
 * a weight per count. PivotMds gives a starting drawing from a few pivot nodes, ScaleToModel
 * rescales a drawing to best match the wanted distances, and MajorizeStress lowers stress by
 * moving one node at a time. Stress sums Weight(h)·(distance - Target(h))² over all pairs, for
 * comparing results.
 */
#include "layout/Stress.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zw::tidy {

// The largest count other than the uint16 maximum sizes the weight table. weight_[0] stays 0, so a
// node never weighs on itself.
StressModel::StressModel(int n, std::vector<uint16_t> hops, double unit) : n_(n), hops_(std::move(hops)), unit_(unit) {
    uint16_t most = 0;
    for (uint16_t h : hops_)
        if (h != std::numeric_limits<uint16_t>::max())
            most = std::max(most, h);
    weight_.assign(static_cast<size_t>(most) + 1, 0.0);
    for (size_t h = 1; h < weight_.size(); ++h) {
        const double d = unit_ * static_cast<double>(h);
        // With unit 2 and h = 3, the distance is 6 and the weight is 1/36.
        weight_[h] = 1.0 / (d * d);
    }
}

double StressModel::Stress(const std::vector<Vec>& pos) const {
    double sum = 0;
    for (int i = 0; i < n_; ++i) {
        const uint16_t* row = Row(i);
        for (int j = i + 1; j < n_; ++j) {
            const double gap = Length(pos[static_cast<size_t>(i)] - pos[static_cast<size_t>(j)]) - Target(row[j]);
            sum += Weight(row[j]) * gap * gap;
        }
    }
    return sum;
}

namespace {

// Up to `count` pivots: the node farthest from node 0, then each time the
// node farthest from the pivots chosen so far (ties to the lowest number).
std::vector<int> ChoosePivots(const StressModel& m, int count) {
    const int n = m.N();
    std::vector<int> pivots;
    std::vector<int> nearest(static_cast<size_t>(n), std::numeric_limits<int>::max());
    int next = 0;
    // The strict > keeps the lowest number among nodes tied for farthest from node 0.
    for (int j = 1; j < n; ++j)
        if (m.Hops(0, j) > m.Hops(0, next))
            next = j;
    while (static_cast<int>(pivots.size()) < std::min(count, n)) {
        pivots.push_back(next);
        const uint16_t* row = m.Row(next);
        int best = -1;
        for (int j = 0; j < n; ++j) {
            // nearest[j] is j's hop count to its closest pivot so far; pivots get 0 and are never
            // chosen again.
            nearest[static_cast<size_t>(j)] = std::min<int>(nearest[static_cast<size_t>(j)], row[j]);
            if (nearest[static_cast<size_t>(j)] > 0 &&
                (best < 0 || nearest[static_cast<size_t>(j)] > nearest[static_cast<size_t>(best)]))
                best = j;
        }
        // best stays -1 when every node is at hop count 0 from some pivot, so fewer than count
        // pivots can come back.
        if (best < 0)
            break;
        next = best;
    }
    return pivots;
}

double Norm(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x * x;
    return std::sqrt(s);
}

// Dominant eigenvector of the symmetric k x k matrix `a`, orthogonal to
// `against` when that is given, by power iteration from `v`.
void PowerIterate(const std::vector<double>& a, int k, std::vector<double>& v, const std::vector<double>* against) {
    std::vector<double> next(static_cast<size_t>(k));
    // The loop runs at most 300 rounds. It ends sooner when the vector vanishes or the summed
    // absolute change of its entries drops below 1e-10.
    for (int round = 0; round < 300; ++round) {
        // Removing the component along `against` every round stops rounding from letting the
        // dominant direction creep back. The projection takes `against` to have length 1.
        if (against) {
            double dot = 0;
            for (int i = 0; i < k; ++i)
                dot += v[static_cast<size_t>(i)] * (*against)[static_cast<size_t>(i)];
            for (int i = 0; i < k; ++i)
                v[static_cast<size_t>(i)] -= dot * (*against)[static_cast<size_t>(i)];
        }
        const double len = Norm(v);
        if (!(len > 1e-300))
            return;
        for (double& x : v)
            x /= len;
        double change = 0;
        for (int i = 0; i < k; ++i) {
            double s = 0;
            for (int j = 0; j < k; ++j)
                s += a[static_cast<size_t>(i) * static_cast<size_t>(k) + static_cast<size_t>(j)] *
                     v[static_cast<size_t>(j)];
            next[static_cast<size_t>(i)] = s;
        }
        const double nextLen = Norm(next);
        if (!(nextLen > 1e-300))
            return;
        for (int i = 0; i < k; ++i) {
            const double x = next[static_cast<size_t>(i)] / nextLen;
            change += std::abs(x - v[static_cast<size_t>(i)]);
            v[static_cast<size_t>(i)] = x;
        }
        if (change < 1e-10)
            return;
    }
}

}  // namespace

std::vector<Vec> PivotMds(const StressModel& m, int pivotCount) {
    const int n = m.N();
    std::vector<Vec> pos(static_cast<size_t>(n));
    if (n <= 1)
        return pos;
    // At least two pivots are asked for, since two coordinates are built.
    const std::vector<int> pivots = ChoosePivots(m, std::max(pivotCount, 2));
    const int k = static_cast<int>(pivots.size());
    const size_t nk = static_cast<size_t>(n) * static_cast<size_t>(k);
    // Double centring of the squared distances to the pivots.
    std::vector<double> c(nk);
    std::vector<double> rowMean(static_cast<size_t>(n), 0.0), colMean(static_cast<size_t>(k), 0.0);
    double all = 0;
    for (int i = 0; i < n; ++i)
        for (int p = 0; p < k; ++p) {
            const double d = m.Target(m.Hops(i, pivots[static_cast<size_t>(p)]));
            const double d2 = d * d;
            c[static_cast<size_t>(i) * static_cast<size_t>(k) + static_cast<size_t>(p)] = d2;
            rowMean[static_cast<size_t>(i)] += d2 / k;
            colMean[static_cast<size_t>(p)] += d2 / n;
            all += d2;
        }
    all /= static_cast<double>(nk);
    for (int i = 0; i < n; ++i)
        for (int p = 0; p < k; ++p) {
            double& x = c[static_cast<size_t>(i) * static_cast<size_t>(k) + static_cast<size_t>(p)];
            // Double centring subtracts the row and column means, adds the grand mean and scales
            // by -1/2. This turns squared distances into inner products, as in classical MDS.
            x = -0.5 * (x - rowMean[static_cast<size_t>(i)] - colMean[static_cast<size_t>(p)] + all);
        }
    // C^T C, then its two leading eigenvectors.
    std::vector<double> ctc(static_cast<size_t>(k) * static_cast<size_t>(k), 0.0);
    for (int i = 0; i < n; ++i) {
        const double* row = &c[static_cast<size_t>(i) * static_cast<size_t>(k)];
        for (int p = 0; p < k; ++p)
            for (int q = p; q < k; ++q)
                ctc[static_cast<size_t>(p) * static_cast<size_t>(k) + static_cast<size_t>(q)] += row[p] * row[q];
    }
    // Only the upper triangle was summed; since C^T C is symmetric, it is mirrored.
    for (int p = 0; p < k; ++p)
        for (int q = 0; q < p; ++q)
            ctc[static_cast<size_t>(p) * static_cast<size_t>(k) + static_cast<size_t>(q)] =
                ctc[static_cast<size_t>(q) * static_cast<size_t>(k) + static_cast<size_t>(p)];
    std::vector<double> v1(static_cast<size_t>(k)), v2(static_cast<size_t>(k));
    // The two starts differ, one all positive and one alternating, with a small ramp against exact
    // symmetry; v2 is then kept orthogonal to v1.
    for (int p = 0; p < k; ++p) {
        v1[static_cast<size_t>(p)] = 1.0 + 0.01 * p;
        v2[static_cast<size_t>(p)] = (p % 2 ? -1.0 : 1.0) + 0.01 * p;
    }
    PowerIterate(ctc, k, v1, nullptr);
    PowerIterate(ctc, k, v2, &v1);
    // The coordinates are C's rows projected on v1 and v2. Their scale is arbitrary, which
    // ScaleToModel can correct.
    for (int i = 0; i < n; ++i) {
        const double* row = &c[static_cast<size_t>(i) * static_cast<size_t>(k)];
        double x = 0, y = 0;
        for (int p = 0; p < k; ++p) {
            x += row[p] * v1[static_cast<size_t>(p)];
            y += row[p] * v2[static_cast<size_t>(p)];
        }
        pos[static_cast<size_t>(i)] = {x, y};
    }
    return pos;
}

void ScaleToModel(std::vector<Vec>& pos, const StressModel& m) {
    double num = 0, den = 0;
    for (int i = 0; i < m.N(); ++i) {
        const uint16_t* row = m.Row(i);
        for (int j = i + 1; j < m.N(); ++j) {
            const double len = Length(pos[static_cast<size_t>(i)] - pos[static_cast<size_t>(j)]);
            num += m.Weight(row[j]) * m.Target(row[j]) * len;
            den += m.Weight(row[j]) * len * len;
        }
    }
    // All nodes at one point, or NaN positions, leave the drawing unchanged.
    if (!(den > 0) || !(num > 0))
        return;
    // By least squares, the s minimising the sum of w(s·len - target)² is sum(w·target·len) /
    // sum(w·len²). Two nodes 4 apart with target 2 give 8/16 = 0.5.
    const double s = num / den;
    for (Vec& p : pos)
        p = p * s;
}

int MajorizeStress(std::vector<Vec>& pos, const StressModel& m, int maxSweeps, double tolerance) {
    const int n = m.N();
    if (n <= 1)
        return 0;
    // Per hop count h: the weight w and w times the wanted distance.
    uint16_t most = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            most = std::max(most, m.Hops(i, j));
    // Tables indexed by hop count keep calls out of the inner loop.
    std::vector<double> w(static_cast<size_t>(most) + 1), wd(static_cast<size_t>(most) + 1);
    for (size_t h = 1; h < w.size(); ++h) {
        w[h] = m.Weight(static_cast<uint16_t>(h));
        wd[h] = w[h] * m.Target(static_cast<uint16_t>(h));
    }
    // weightSum[i], the denominator of i's update, does not change while nodes move.
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n)), weightSum(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        xs[static_cast<size_t>(i)] = pos[static_cast<size_t>(i)].X;
        ys[static_cast<size_t>(i)] = pos[static_cast<size_t>(i)].Y;
        const uint16_t* row = m.Row(i);
        for (int j = 0; j < n; ++j)
            weightSum[static_cast<size_t>(i)] += w[row[j]];
    }
    double previous = 0;
    int sweep = 0;
    while (sweep < maxSweeps) {
        ++sweep;
        double stress = 0;
        for (int i = 0; i < n; ++i) {
            const uint16_t* row = m.Row(i);
            const double xi = xs[static_cast<size_t>(i)], yi = ys[static_cast<size_t>(i)];
            double sx = 0, sy = 0, st = 0;
            // Node i itself has hop count 0 and weight 0, so it adds
            // nothing but the 1 taken off below.
            for (int j = 0; j < n; ++j) {
                const double dx = xi - xs[static_cast<size_t>(j)], dy = yi - ys[static_cast<size_t>(j)];
                const double len2 = dx * dx + dy * dy;
                // The 1e-300 floor keeps coincident nodes finite; their dx and dy are 0, so the
                // direction term vanishes.
                const double inv = 1.0 / std::sqrt(std::max(len2, 1e-300));
                const double wj = w[row[j]], wdj = wd[row[j]];
                // This is the majorization update: the weighted mean over j of x_j plus Target
                // along the current direction from j to i.
                sx += wj * xs[static_cast<size_t>(j)] + wdj * dx * inv;
                sy += wj * ys[static_cast<size_t>(j)] + wdj * dy * inv;
                // This is w(len - d)² expanded, with the constant w·d² replaced by 1 per pair.
                st += wj * len2 - 2 * wdj * len2 * inv + 1;
            }
            // The stress is gathered while nodes move and counts each pair from both ends, so it
            // serves only to compare consecutive sweeps.
            stress += st - 1;
            // Values are written at once, so nodes later in the sweep already use i's new
            // position.
            xs[static_cast<size_t>(i)] = sx / weightSum[static_cast<size_t>(i)];
            ys[static_cast<size_t>(i)] = sy / weightSum[static_cast<size_t>(i)];
        }
        // The loop stops when the relative drop is under tolerance: previous 100, stress 99.5 and
        // tolerance 0.01 give 0.5 < 1. A rise in stress also stops it.
        if (sweep > 1 && previous - stress < tolerance * previous)
            break;
        previous = stress;
    }
    for (int i = 0; i < n; ++i)
        pos[static_cast<size_t>(i)] = {xs[static_cast<size_t>(i)], ys[static_cast<size_t>(i)]};
    // Returns the number of sweeps run, counting the last one, whose positions are kept.
    return sweep;
}

}  // namespace zw::tidy
