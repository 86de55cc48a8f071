/*
 * Measures a template already placed on its integer grid: crossings between connections, lines too
 * short to see, lines passing over other zones' circles, bounding-box area and the closest zone
 * pairs. It also reports whether the connection graph is planar and how many pairs of start zones
 * kept their relative sides. Crossing tests use exact integer orientation with 128-bit products,
 * so large coordinates cannot overflow. Distance tests use doubles, with DrawnZoneRadius as each
 * zone's circle. Connections naming a zone outside the list are skipped.
 */
#include "layout/LayoutMeasures.h"

#include <algorithm>
#include <cmath>

#include "layout/LayoutGraph.h"
#include "layout/Planarity.h"

namespace zw {

namespace {

// The two 64-bit halves are compared high word first.
struct Wide {  // an unsigned 128-bit number
    uint64_t Hi = 0;
    uint64_t Lo = 0;
};

// This is schoolbook multiplication on 32-bit halves. middle gathers the carry out of the low word
// together with the low halves of the cross products, and its upper half joins the high word. For
// example, a = b = 2^32 gives only p11 = 1, so the result is Hi = 1, Lo = 0, which is 2^64.
Wide MulWide(uint64_t a, uint64_t b) {
    const uint64_t a0 = a & 0xFFFFFFFFull, a1 = a >> 32, b0 = b & 0xFFFFFFFFull, b1 = b >> 32;
    const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFull) + (p10 & 0xFFFFFFFFull);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFull)};
}

int Compare(Wide a, Wide b) {
    if (a.Hi != b.Hi)
        return a.Hi < b.Hi ? -1 : 1;
    if (a.Lo != b.Lo)
        return a.Lo < b.Lo ? -1 : 1;
    return 0;
}

// Negating in unsigned arithmetic also yields the magnitude of the most negative int64, which
// itself does not fit in int64.
uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// Sign of a * b - c * d without overflow (each factor below 2^62).
int SignOfDifference(int64_t a, int64_t b, int64_t c, int64_t d) {
    // The signs of both products are decided first, so the wide comparison only ever compares
    // magnitudes of products that share a sign.
    const int s1 = (a > 0) - (a < 0), s1b = (b > 0) - (b < 0);
    const int s2 = (c > 0) - (c < 0), s2b = (d > 0) - (d < 0);
    const int left = s1 * s1b, right = s2 * s2b;
    if (left != right)
        return left > right ? 1 : -1;
    // Equal signs of zero mean both products are zero.
    if (left == 0)
        return 0;
    const int cmp = Compare(MulWide(Magnitude(a), Magnitude(b)), MulWide(Magnitude(c), Magnitude(d)));
    // When both products are negative, the larger magnitude is the smaller value. For example, -6
    // versus -4 gives magnitudes 6 > 4 and cmp = 1, so the result is -1.
    return left > 0 ? cmp : -cmp;
}

struct P {
    int64_t X, Y;
};

// This is the cross product of b-a and c-a: positive when c lies left of a->b, zero when the three
// points are collinear.
int Turn(P a, P b, P c) { return SignOfDifference(b.X - a.X, c.Y - a.Y, b.Y - a.Y, c.X - a.X); }

// Disjoint bounding boxes are rejected cheaply first. After that, each segment must strictly
// straddle the other's line, so a touching endpoint or collinear overlap gives a zero turn and is
// not counted.
bool ProperCross(P a, P b, P c, P d) {
    if (std::max(a.X, b.X) < std::min(c.X, d.X) || std::max(c.X, d.X) < std::min(a.X, b.X) ||
        std::max(a.Y, b.Y) < std::min(c.Y, d.Y) || std::max(c.Y, d.Y) < std::min(a.Y, b.Y))
        return false;
    return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

int Sign(int64_t v) { return (v > 0) - (v < 0); }

}  // namespace

bool IsPlanarTemplate(const TRmg& t) {
    const auto n = static_cast<int64_t>(t.Zones.size());
    std::vector<std::pair<int, int>> links;
    for (const TConnection& c : t.Connections)
        if (c.ZoneA >= 0 && c.ZoneA < n && c.ZoneB >= 0 && c.ZoneB < n)
            links.emplace_back(c.ZoneA, c.ZoneB);
    return tidy::IsPlanar(tidy::BuildGraph(static_cast<int>(n), links));
}

// Size 0 gives 4/12. Sizes of 28 and above cap at 11/12, and sizes of -16 and below floor at 1/12.
double DrawnZoneRadius(int32_t size) { return std::clamp<int32_t>(size / 4 + 4, 1, 11) / 12.0; }

LayoutMeasures MeasureLayout(const TRmg& t) {
    LayoutMeasures m;
    const auto n = static_cast<int64_t>(t.Zones.size());
    auto at = [&](int32_t z) {
        return P{t.Zones[static_cast<size_t>(z)].GridX, t.Zones[static_cast<size_t>(z)].GridY};
    };
    struct Segment {
        int32_t A, B;
    };
    std::vector<Segment> segments;
    for (const TConnection& c : t.Connections)
        if (c.ZoneA >= 0 && c.ZoneA < n && c.ZoneB >= 0 && c.ZoneB < n && c.ZoneA != c.ZoneB)
            segments.push_back({c.ZoneA, c.ZoneB});
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = i + 1; j < segments.size(); ++j) {
            const Segment e = segments[i], f = segments[j];
            // Connections that share a zone meet at that zone and are never counted as crossing;
            // this also skips repeated connections.
            if (e.A == f.A || e.A == f.B || e.B == f.A || e.B == f.B)
                continue;
            if (ProperCross(at(e.A), at(e.B), at(f.A), at(f.B)))
                ++m.Crossings;
        }
    for (const Segment e : segments) {
        const P a = at(e.A), b = at(e.B);
        const double dx = static_cast<double>(b.X - a.X), dy = static_cast<double>(b.Y - a.Y);
        const double length = std::hypot(dx, dy);
        const double ra = DrawnZoneRadius(t.Zones[static_cast<size_t>(e.A)].Size);
        const double rb = DrawnZoneRadius(t.Zones[static_cast<size_t>(e.B)].Size);
        // The test takes the centre distance minus both radii, with a 1e-9 tolerance so that
        // exactly one unit counts as enough. For example, two size-0 zones one unit apart leave 1
        // - 2/3 = 1/3, which is a short line.
        if (length - ra - rb < 1.0 - 1e-9)
            ++m.ShortLines;
        const double len2 = dx * dx + dy * dy;
        for (int64_t u = 0; u < n; ++u) {
            if (u == e.A || u == e.B)
                continue;
            const P p = at(static_cast<int32_t>(u));
            const double px = static_cast<double>(p.X - a.X), py = static_cast<double>(p.Y - a.Y);
            // s is the projection clamped to [0,1], so the distance is measured to the nearest
            // point of the segment rather than of the infinite line. A zero-length connection
            // measures from its end a.
            const double s = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            const double r = DrawnZoneRadius(t.Zones[static_cast<size_t>(u)].Size);
            // Each pair of connection and foreign zone counts at most once.
            if (std::hypot(px - s * dx, py - s * dy) < r)
                ++m.PhantomLinks;
        }
    }
    // An empty template returns its zero counts, because the box and pair measures need at least
    // one zone.
    if (n == 0)
        return m;
    int64_t minX = t.Zones[0].GridX, maxX = minX, minY = t.Zones[0].GridY, maxY = minY;
    for (const TZone& z : t.Zones) {
        minX = std::min<int64_t>(minX, z.GridX);
        maxX = std::max<int64_t>(maxX, z.GridX);
        minY = std::min<int64_t>(minY, z.GridY);
        maxY = std::max<int64_t>(maxY, z.GridY);
    }
    // Zones lying all on one row or one column give zero area.
    m.BoxArea = static_cast<double>(maxX - minX) * static_cast<double>(maxY - minY);
    for (size_t i = 0; i < t.Zones.size(); ++i)
        for (size_t j = i + 1; j < t.Zones.size(); ++j) {
            const int64_t dx = std::abs(static_cast<int64_t>(t.Zones[i].GridX) - t.Zones[j].GridX);
            const int64_t dy = std::abs(static_cast<int64_t>(t.Zones[i].GridY) - t.Zones[j].GridY);
            const double d = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
            // A negative value means no pair has been seen yet, so with a single zone both
            // minimums keep their initial values.
            if (m.MinDistance < 0 || d < m.MinDistance)
                m.MinDistance = d;
            const int64_t c = std::max(dx, dy);
            if (m.MinChebyshev < 0 || c < m.MinChebyshev)
                m.MinChebyshev = c;
        }
    return m;
}

// Only zones with ZoneKind 0 in before are counted as start zones. A pair is kept when the signs
// of its x and y differences, ties included, are the same in both templates. Zones beyond the
// shorter list are ignored.
PairTally StartPairsKeepingSides(const TRmg& before, const TRmg& after) {
    PairTally tally;
    const size_t n = std::min(before.Zones.size(), after.Zones.size());
    for (size_t i = 0; i < n; ++i) {
        if (before.Zones[i].ZoneKind != 0)
            continue;
        for (size_t j = i + 1; j < n; ++j) {
            if (before.Zones[j].ZoneKind != 0)
                continue;
            ++tally.Total;
            const auto side = [](const TZone& a, const TZone& b) {
                return std::pair{Sign(static_cast<int64_t>(a.GridX) - b.GridX),
                                 Sign(static_cast<int64_t>(a.GridY) - b.GridY)};
            };
            if (side(before.Zones[i], before.Zones[j]) == side(after.Zones[i], after.Zones[j]))
                ++tally.Kept;
        }
    }
    return tally;
}

}  // namespace zw
