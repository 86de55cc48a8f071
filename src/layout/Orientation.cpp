/*
 * Turns a drawing to suit the grid and the user's layout. Orient centres the positions and derives
 * a base turn from the connections' directions. It then tries sixteen poses, eight successive
 * eighth turns from the base, each with and without a mirror. It keeps the pose where
 * PairsKeepingSigns finds most start pairs on their old sides, with ties going to the pose closest
 * to `original`. Unit complex numbers stand for the turns throughout.
 */
#include "layout/Orientation.h"

#include <algorithm>
#include <cmath>

namespace zw::tidy {

namespace {

// The thresholds are strict: Sign(0.25, 0.25) is 0, while Sign(0.26, 0.25) is 1.
int Sign(double v, double deadZone) { return v > deadZone ? 1 : (v < -deadZone ? -1 : 0); }

struct Complex {
    double Re = 1;
    double Im = 0;
};

Complex Mul(Complex a, Complex b) { return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re}; }

// Principal square root of a complex number of length 1. Only square roots
// are used here, so the result is the same wherever IEEE arithmetic is.
Complex UnitSqrt(Complex z) {
    // Half-angle formulas give cos(θ/2) and |sin(θ/2)| from cos θ, and the max with 0 absorbs
    // rounding below zero. For z = -1 the result is (0, 1), that is i.
    const double re = std::sqrt(std::max(0.0, (1 + z.Re) / 2));
    const double im = std::sqrt(std::max(0.0, (1 - z.Re) / 2));
    return {re, z.Im < 0 ? -im : im};
}

Vec Apply(Complex r, bool mirror, Vec p) {
    if (mirror)
        p.Y = -p.Y;
    return {r.Re * p.X - r.Im * p.Y, r.Im * p.X + r.Re * p.Y};
}

}  // namespace

int PairsKeepingSigns(const std::vector<Vec>& a, const std::vector<Vec>& b, const std::vector<int>& starts,
                      double deadZone) {
    int kept = 0;
    for (size_t i = 0; i < starts.size(); ++i)
        for (size_t j = i + 1; j < starts.size(); ++j) {
            const Vec da = a[static_cast<size_t>(starts[i])] - a[static_cast<size_t>(starts[j])];
            const Vec db = b[static_cast<size_t>(starts[i])] - b[static_cast<size_t>(starts[j])];
            if (Sign(da.X, deadZone) == Sign(db.X, 0) && Sign(da.Y, deadZone) == Sign(db.Y, 0))
                ++kept;
        }
    return kept;
}

void Orient(std::vector<Vec>& pos, const std::vector<std::pair<int, int>>& edges, const std::vector<Vec>& original,
            const std::vector<int>& starts) {
    if (pos.empty())
        return;
    Vec centre, originalCentre;
    for (size_t i = 0; i < pos.size(); ++i) {
        centre = centre + pos[i];
        originalCentre = originalCentre + original[i];
    }
    centre = centre * (1.0 / static_cast<double>(pos.size()));
    originalCentre = originalCentre * (1.0 / static_cast<double>(pos.size()));
    for (Vec& p : pos)
        p = p - centre;

    // The mean of the connections' directions taken eight times (the grid
    // looks the same after an eighth of a turn), then the turn that brings
    // it onto a grid direction: its eighth root, conjugated.
    Complex sum{0, 0};
    for (auto [a, b] : edges) {
        const Vec d = pos[static_cast<size_t>(b)] - pos[static_cast<size_t>(a)];
        const double len = Length(d);
        // Coincident or NaN ends give no direction, so those connections are skipped.
        if (!(len > 1e-9))
            continue;
        Complex u{d.X / len, d.Y / len};
        // Three squarings give the eighth power, so directions 45 degrees apart land on the same
        // value.
        u = Mul(u, u);
        u = Mul(u, u);
        u = Mul(u, u);
        sum.Re += u.Re;
        sum.Im += u.Im;
    }
    Complex base;
    const double strength = std::sqrt(sum.Re * sum.Re + sum.Im * sum.Im);
    // When the eighth powers nearly cancel, as for one connection at 0 degrees and one at 22.5, no
    // direction dominates and base keeps its default of no turn.
    if (strength > 1e-6 * static_cast<double>(edges.size() + 1)) {
        Complex z{sum.Re / strength, -sum.Im / strength};
        base = UnitSqrt(UnitSqrt(UnitSqrt(z)));
    }

    const double h = std::sqrt(0.5);
    const Complex eighth{h, h};
    std::vector<Vec> turned(pos.size());
    std::vector<Vec> best = pos;
    int bestKept = -1;
    double bestFit = 0;
    for (int mirror = 0; mirror < 2; ++mirror) {
        Complex r = base;
        for (int k = 0; k < 8; ++k, r = Mul(r, eighth)) {
            double fit = 0;
            for (size_t i = 0; i < pos.size(); ++i) {
                turned[i] = Apply(r, mirror == 1, pos[i]);
                // A larger fit means the turned drawing lies more like the centred original.
                fit += Dot(turned[i], original[i] - originalCentre);
            }
            const int kept = PairsKeepingSigns(turned, original, starts, 0.25);
            // bestKept starts at -1, so the first pose is always taken and bestFit's initial 0
            // never decides.
            if (kept > bestKept || (kept == bestKept && fit > bestFit)) {
                bestKept = kept;
                bestFit = fit;
                best = turned;
            }
        }
    }
    pos = std::move(best);
}

}  // namespace zw::tidy
