#include "render/SelfLoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "model/Ranges.h"

namespace zw {

namespace {

constexpr double kLineTolerance = 10;  // pixels either side, as for a line
constexpr double kMaxSpacing = 6;      // as between the lines of several passages
constexpr double kMinSpacing = 3;      // rings of width 2 stay apart

}  // namespace

QRectF SelfLoop::Reach() const {
    const double r = OuterRadius() + kLoopInk;
    return {Centre.x() - r, Centre.y() - r, 2 * r, 2 * r};
}

std::vector<SelfLoop> SelfLoops(const TRmg& t, const ViewState& view) {
    std::vector<SelfLoop> loops;
    std::unordered_map<int32_t, int> seen;  // loops met so far per zone
    ViewState v = view;
    v.ZoomLevel = std::clamp<int32_t>(v.ZoomLevel, 0, 5);
    const double scale = 7 - v.ZoomLevel;
    for (size_t i = 0; i < t.Connections.size(); ++i) {
        const TConnection& c = t.Connections[i];
        if (c.ZoneA != c.ZoneB || !HasValidEnds(t, c))
            continue;
        const TZone& z = t.Zones[static_cast<size_t>(c.ZoneA)];
        const int slot = seen[c.ZoneA]++ % 4;
        SelfLoop loop;
        loop.Connection = i;
        const PixelPos p = NodeToPixel(v, z.GridX, z.GridY);
        loop.ZoneCentre = QPointF(static_cast<double>(p.x), static_cast<double>(p.y));
        loop.ZoneRadius = ZoneRadius(v, z);
        const double theta = -std::numbers::pi / 4 - slot * std::numbers::pi / 2;
        loop.Outward = QPointF(std::cos(theta), std::sin(theta));
        const int n = EffectivePassageCount(c);
        loop.Lo = n / 2 - n + 1;
        loop.Hi = n / 2;
        loop.Radius = std::max(scale * (2 + ZoneRadiusFactor(z.Size) / 5.0), kMinSpacing * (loop.Hi + 1));
        loop.Spacing = n > 1 ? std::min(kMaxSpacing, loop.Radius / (loop.Hi + 1)) : 0.0;
        // Every ring crosses the zone's circle: the innermost one reaches
        // half its radius outside.
        const QPointF centre = loop.ZoneCentre + loop.Outward * (loop.ZoneRadius + loop.RingRadius(loop.Lo) / 2);
        loop.Centre = QPointF(std::nearbyint(centre.x()), std::nearbyint(centre.y()));
        loops.push_back(loop);
    }
    return loops;
}

bool LoopHit(const SelfLoop& loop, QPointF p) {
    return std::hypot(p.x() - loop.Centre.x(), p.y() - loop.Centre.y()) < loop.OuterRadius() + kLineTolerance;
}

std::vector<QPointF> LoopArc(const SelfLoop& loop, double radius, double clearance) {
    const QPointF away = loop.Centre - loop.ZoneCentre;
    const double d = std::hypot(away.x(), away.y());
    const double r = loop.ZoneRadius + clearance;
    if (radius <= 0 || d <= 0)
        return {};
    // A ring point at angle phi from the outward direction lies at distance
    // sqrt(d^2 + radius^2 + 2 d radius cos phi) from the zone's centre.
    const double cosLimit = (r * r - d * d - radius * radius) / (2 * d * radius);
    if (cosLimit >= 1)
        return {};
    const double alpha = std::acos(std::max(cosLimit, -1.0));
    const double psi = std::atan2(away.y(), away.x());
    constexpr int kSteps = 48;
    std::vector<QPointF> points;
    points.reserve(kSteps + 1);
    for (int k = 0; k <= kSteps; ++k) {
        const double phi = psi - alpha + 2 * alpha * k / kSteps;
        points.push_back(loop.Centre + QPointF(std::cos(phi), std::sin(phi)) * radius);
    }
    return points;
}

}  // namespace zw
