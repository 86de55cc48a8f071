#include "render/View.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Ranges.h"
#include "render/SelfLoop.h"

namespace zw {

PixelPos NodeToPixel(const ViewState& v, int64_t gx, int64_t gy) {
    const int64_t h = v.HalfStep();
    return {h * (2 * (gx - v.ViewOriginX) + 1), h * (2 * (gy - v.ViewOriginY) + 1)};
}

GridNode PixelToNode(const ViewState& v, int64_t px, int64_t py) {
    const int64_t step = 2 * static_cast<int64_t>(v.HalfStep());
    // C++ integer division truncates toward zero, as the grid wants.
    return {v.ViewOriginX + px / step, v.ViewOriginY + py / step};
}

GridPos PixelToGrid(const ViewState& v, double px, double py) {
    const double h = v.HalfStep();
    return {(px - h) / (2 * h) + v.ViewOriginX, (py - h) / (2 * h) + v.ViewOriginY};
}

bool PointInRect(PixelPos p, const PixelRect& r) {
    return r.Left <= p.x && p.x <= r.Right && r.Top <= p.y && p.y <= r.Bottom;
}

bool IsNodeOccupied(const TRmg& t, GridNode node, int except, bool skip) {
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        if (skip && static_cast<int64_t>(i) == except)
            continue;
        const TZone& z = t.Zones[i];
        const int64_t dx = static_cast<int64_t>(z.GridX) - node.x;
        const int64_t dy = static_cast<int64_t>(z.GridY) - node.y;
        if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)
            return true;
    }
    return false;
}

int ZoneRadiusFactor(int32_t size) {
    // A zone with a very small (even negative) size keeps a visible, clickable
    // circle: the factor never drops below 1.
    const int32_t f = std::min<int32_t>(size / 4 + 4, 11);
    return std::max<int32_t>(f, 1);
}

int ZoneRadius(const ViewState& v, const TZone& z) { return (7 - v.ZoomLevel) * ZoneRadiusFactor(z.Size); }

namespace {

bool ConnectionHit(double ax, double ay, double bx, double by, GridPos f, double e) {
    // The bounding box is the cheap part of the test: check it first.
    if (!(std::min(ax, bx) - e < f.x && f.x < std::max(ax, bx) + e && std::min(ay, by) - e < f.y &&
          f.y < std::max(ay, by) + e))
        return false;
    const double d = std::hypot(ax - f.x, ay - f.y);
    // Two zones on the same node make a line of no length: there is no
    // direction to measure across, only the distance to it.
    if (ax == bx && ay == by)
        return d < e;
    const double t1 = std::atan2(ay - by, ax - bx);
    const double t2 = std::atan2(ay - f.y, ax - f.x);
    double alpha = std::fabs(t1 - t2);
    if (alpha > std::numbers::pi)
        alpha = 2 * std::numbers::pi - alpha;
    const double s = d * std::sin(alpha);
    return s < e;
}

bool ZoneHit(const TZone& z, GridPos f) {
    return ZoneRadiusFactor(z.Size) / 12.0 > std::hypot(z.GridX - f.x, z.GridY - f.y);
}

}  // namespace

int32_t ObjectAt(const TRmg& t, const ViewState& v, double px, double py) {
    const GridPos f = PixelToGrid(v, px, py);
    // A zone's loop (a connection from the zone to itself) comes first, but
    // only where no zone covers it: zones are drawn over connections.
    for (const SelfLoop& loop : SelfLoops(t, v)) {
        if (LoopHit(loop, QPointF(px, py)) &&
            std::none_of(t.Zones.begin(), t.Zones.end(), [&](const TZone& z) { return ZoneHit(z, f); }))
            return -static_cast<int32_t>(loop.Connection + 1);
    }
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        if (ZoneHit(t.Zones[i], f))
            return static_cast<int32_t>(i + 1);
    }
    const double e = 5.0 / v.HalfStep();
    for (size_t i = 0; i < t.Connections.size(); ++i) {
        const TConnection& c = t.Connections[i];
        if (!HasValidEnds(t, c) || c.ZoneA == c.ZoneB)
            continue;
        const TZone& a = t.Zones[static_cast<size_t>(c.ZoneA)];
        const TZone& b = t.Zones[static_cast<size_t>(c.ZoneB)];
        if (ConnectionHit(a.GridX, a.GridY, b.GridX, b.GridY, f, e))
            return -static_cast<int32_t>(i + 1);
    }
    return 0;
}

}  // namespace zw
