// Small plane geometry for the tidy layout: points, exact segment tests on
// grid nodes and distances.
#pragma once

#include <cmath>
#include <cstdint>

// The layout must come out the same on every platform, so no multiply and
// add may be fused into one differently rounded step. (GCC does not fuse
// in standard C++ mode; Clang would on processors that have the step.)
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace zw::tidy {

struct Vec {
    double X = 0;
    double Y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.X + b.X, a.Y + b.Y}; }
inline Vec operator-(Vec a, Vec b) { return {a.X - b.X, a.Y - b.Y}; }
inline Vec operator*(Vec a, double s) { return {a.X * s, a.Y * s}; }
inline double Dot(Vec a, Vec b) { return a.X * b.X + a.Y * b.Y; }
inline double Length(Vec a) { return std::sqrt(a.X * a.X + a.Y * a.Y); }

// A grid node in the layout's own frame. Coordinates stay well inside
// +-2^30 there, so products of differences fit in 64 bits.
struct Node {
    int64_t X = 0;
    int64_t Y = 0;
    bool operator==(const Node&) const = default;
};

inline int64_t Chebyshev(Node a, Node b) {
    const int64_t dx = a.X > b.X ? a.X - b.X : b.X - a.X;
    const int64_t dy = a.Y > b.Y ? a.Y - b.Y : b.Y - a.Y;
    return dx > dy ? dx : dy;
}

inline Vec ToVec(Node a) { return {static_cast<double>(a.X), static_cast<double>(a.Y)}; }

// Sign of the turn a -> b -> c: 1 left, -1 right, 0 collinear.
inline int Orientation(Node a, Node b, Node c) {
    const int64_t v = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    return (v > 0) - (v < 0);
}

// True when segments ab and cd meet in exactly one point inside both:
// touching ends, collinear overlaps and zero-length segments do not count.
inline bool ProperlyCross(Node a, Node b, Node c, Node d) {
    const int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d);
    const int o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
    return o1 * o2 < 0 && o3 * o4 < 0;
}

// Squared distance from p to the segment ab.
inline double SegmentDistanceSquared(Vec p, Vec a, Vec b) {
    const Vec ab = b - a, ap = p - a;
    const double len2 = Dot(ab, ab);
    double t = len2 > 0 ? Dot(ap, ab) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const Vec q = a + ab * t - p;
    return Dot(q, q);
}

// True when p lies strictly closer than r to the segment ab.
inline bool NearSegment(Node p, Node a, Node b, double r) {
    return SegmentDistanceSquared(ToVec(p), ToVec(a), ToVec(b)) < r * r;
}

}  // namespace zw::tidy
