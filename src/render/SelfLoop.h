// A connection from a zone to itself has no length, so it is drawn as a
// loop: rings outside the zone's circle, one ring per passage, leaning on
// the circle. The renderer, the hit test, the highlight and the views that
// show the whole template all take the loop's place from SelfLoops, so they
// always agree on where it is.
#pragma once

#include <vector>

#include <QPointF>
#include <QRectF>

#include "model/Template.h"
#include "render/View.h"

namespace zw {

// Ink beyond a loop's outer ring: half the widest pen (16, a wide passage)
// and the border guard's bar, which reaches 10 pixels out from the ring.
inline constexpr double kLoopInk = 11;

struct SelfLoop {
    size_t Connection = 0;  // index into Connections
    QPointF ZoneCentre;     // canvas pixels
    double ZoneRadius = 0;
    QPointF Outward;     // unit vector from the zone's centre to the loop's
    QPointF Centre;      // the rings' common centre, on whole pixels
    double Radius = 0;   // the middle ring
    double Spacing = 0;  // between neighbouring rings
    int Lo = 0, Hi = 0;  // ring k (Lo..Hi) has radius Radius + k * Spacing

    double RingRadius(int k) const { return Radius + k * Spacing; }
    double OuterRadius() const { return RingRadius(Hi); }
    // The point of the middle ring farthest from the zone: where the
    // border guard's bar goes.
    QPointF Apex() const { return Centre + Outward * Radius; }
    // Everything the loop may paint, marks included.
    QRectF Reach() const;
};

// The loop of every connection whose two ends are the same valid zone, in
// connection order, as seen through `v`. The k-th loop of one zone leans
// on its circle a quarter turn further round (up-right, up-left,
// down-left, down-right) so that several stay apart. The loop's size grows
// with the zone's size and with the zoom, like the rest of the picture.
std::vector<SelfLoop> SelfLoops(const TRmg& t, const ViewState& v);

// True when canvas point `p` is on the loop (within the tolerance of a
// line: 10 pixels of a ring) or inside it. Whether a zone covers the point
// is the caller's business.
bool LoopHit(const SelfLoop& loop, QPointF p);

// The part of the ring of `radius` that lies outside the zone's circle
// widened by `clearance`, as a polyline (empty when none of it does).
std::vector<QPointF> LoopArc(const SelfLoop& loop, double radius, double clearance);

}  // namespace zw
