#include "render/Highlight.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QLineF>
#include <QPainter>
#include <QPen>

#include "model/Ranges.h"
#include "render/SelfLoop.h"

namespace zw {

namespace {

constexpr int kRingGap = 5;  // between the zone's circle and the ring
constexpr int kRingWidth = 4;
constexpr int kBandWidth = 5;
constexpr double kMargin = 1000;  // marks further off the canvas are not drawn

bool Near(QSize size, double x, double y, double reach) {
    return x >= -reach - kMargin && y >= -reach - kMargin && x <= size.width() + reach + kMargin &&
           y <= size.height() + reach + kMargin;
}

// The part of the segment within the canvas widened by kMargin (Liang-Barsky),
// so far-away grid positions never reach the painter.
std::optional<QLineF> Clip(QSize size, QPointF a, QPointF b) {
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double lo[2] = {-kMargin, -kMargin};
    const double hi[2] = {size.width() + kMargin, size.height() + kMargin};
    const double from[2] = {a.x(), a.y()};
    double t0 = 0, t1 = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis])
                return std::nullopt;
            continue;
        }
        double ta = (lo[axis] - from[axis]) / d[axis], tb = (hi[axis] - from[axis]) / d[axis];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(a + (b - a) * t0, a + (b - a) * t1);
}

QPointF Centre(const ViewState& v, const TZone& z) {
    const PixelPos p = NodeToPixel(v, z.GridX, z.GridY);
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

}  // namespace

void DrawHighlight(QPainter& p, const TRmg& t, const ViewState& v, QSize size, const Highlight& h) {
    if (h.empty())
        return;
    // A connection too short for a band (its ends overlap) is shown by
    // rings around its ends.
    std::vector<int> rings = h.zones;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kHighlightColor, kBandWidth, Qt::SolidLine, Qt::RoundCap));
    const std::vector<SelfLoop> loops = SelfLoops(t, v);
    for (int index : h.connections) {
        if (index < 0 || static_cast<size_t>(index) >= t.Connections.size())
            continue;
        const TConnection& c = t.Connections[static_cast<size_t>(index)];
        if (!HasValidEnds(t, c))
            continue;
        if (c.ZoneA == c.ZoneB) {
            // A loop: the band follows its middle ring outside the zone.
            const auto loop = std::find_if(loops.begin(), loops.end(), [&](const SelfLoop& l) {
                return l.Connection == static_cast<size_t>(index);
            });
            if (loop == loops.end() || !Near(size, loop->Centre.x(), loop->Centre.y(), loop->Reach().width()))
                continue;
            const std::vector<QPointF> arc = LoopArc(*loop, loop->Radius, kRingGap);
            if (!arc.empty())
                p.drawPolyline(arc.data(), static_cast<int>(arc.size()));
            continue;
        }
        const TZone& a = t.Zones[static_cast<size_t>(c.ZoneA)];
        const TZone& b = t.Zones[static_cast<size_t>(c.ZoneB)];
        // From the edge of one circle to the edge of the other, so both
        // zones stay readable under the band.
        const QPointF pa = Centre(v, a), pb = Centre(v, b);
        const QLineF whole(pa, pb);
        const double ra = ZoneRadius(v, a) + kRingGap, rb = ZoneRadius(v, b) + kRingGap;
        if (whole.length() <= ra + rb) {
            rings.push_back(c.ZoneA);
            rings.push_back(c.ZoneB);
            continue;
        }
        const QPointF unit = (pb - pa) / whole.length();
        if (const auto line = Clip(size, pa + unit * ra, pb - unit * rb))
            p.drawLine(*line);
    }
    p.setPen(QPen(kHighlightColor, kRingWidth));
    for (int index : rings) {
        if (index < 0 || static_cast<size_t>(index) >= t.Zones.size())
            continue;
        const TZone& z = t.Zones[static_cast<size_t>(index)];
        const QPointF c = Centre(v, z);
        const int r = ZoneRadius(v, z) + kRingGap;
        if (Near(size, c.x(), c.y(), r))
            p.drawEllipse(c, r, r);
    }
    p.restore();
}

}  // namespace zw
