/*
 * Chooses views and picture sizes that show every zone. FitToCanvas tries zoom levels from 0 up to
 * kMaxZoom and keeps the first whose centred view holds every zone circle and self-loop inside the
 * canvas. WholePictureAt sizes an off-screen picture around the zones' grid box plus a one-node
 * margin, widened where a self-loop reaches further. LargestWholePicture picks the first zoom
 * whose picture fits a side limit. Origins pass through ClampToGrid so that shifted bounds stay
 * within int32.
 */
#include "render/Fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/SelfLoop.h"

namespace zw {

namespace {

constexpr int32_t kMaxZoom = 5;

// Clamping in double before the cast means an out-of-range value is never converted directly to
// int32.
int32_t ClampToGrid(double v) {
    const double lo = std::numeric_limits<int32_t>::min();
    const double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

bool Inside(const ViewState& v, const TZone& z, QSize canvas) {
    const PixelPos c = NodeToPixel(v, z.GridX, z.GridY);
    const int64_t r = ZoneRadius(v, z);
    // The whole circle must lie inside, and right and bottom must stay strictly below width and
    // height, so a circle reaching the last pixel column counts as outside.
    return c.x - r >= 0 && c.y - r >= 0 && c.x + r < canvas.width() && c.y + r < canvas.height();
}

// True when every zone's circle, and every loop of a zone joined to itself,
// lies inside the canvas at view `v`.
bool AllZonesInside(const TRmg& t, const ViewState& v, QSize canvas) {
    if (!std::all_of(t.Zones.begin(), t.Zones.end(), [&](const TZone& z) { return Inside(v, z, canvas); }))
        return false;
    for (const SelfLoop& loop : SelfLoops(t, v)) {
        const QRectF reach = loop.Reach();
        if (reach.left() < 0 || reach.top() < 0 || reach.right() >= canvas.width() || reach.bottom() >= canvas.height())
            return false;
    }
    return true;
}

// Whole nodes to add so that `overhang` pixels fit (none for none).
int64_t NodesFor(double overhang, int64_t step) {
    return overhang > 0 ? static_cast<int64_t>(std::ceil(overhang / static_cast<double>(step))) : 0;
}

}  // namespace

int64_t ZonesOutside(const TRmg& t, const ViewState& v, QSize canvas) {
    return std::count_if(t.Zones.begin(), t.Zones.end(), [&](const TZone& z) { return !Inside(v, z, canvas); });
}

std::optional<NodeBounds> ZoneBounds(const TRmg& t) {
    if (t.Zones.empty())
        return std::nullopt;
    NodeBounds b{t.Zones[0].GridX, t.Zones[0].GridY, t.Zones[0].GridX, t.Zones[0].GridY};
    for (const TZone& z : t.Zones) {
        b.MinX = std::min<int64_t>(b.MinX, z.GridX);
        b.MaxX = std::max<int64_t>(b.MaxX, z.GridX);
        b.MinY = std::min<int64_t>(b.MinY, z.GridY);
        b.MaxY = std::max<int64_t>(b.MaxY, z.GridY);
    }
    return b;
}

ViewState FitToCanvas(const TRmg& t, QSize canvas, const ViewState& current) {
    const std::optional<NodeBounds> box = ZoneBounds(t);
    // With no zones, the current zoom is kept and the origin is set to 0, 0.
    if (!box)
        return ViewState{current.ZoomLevel, 0, 0};
    // The box's centre lands on the canvas's centre: node g is drawn at
    // h * (2 * (g - origin) + 1), so origin = centre + 1/2 - W / (4h),
    // rounded to the nearest node.
    const double cx = (static_cast<double>(box->MinX) + static_cast<double>(box->MaxX)) / 2;
    const double cy = (static_cast<double>(box->MinY) + static_cast<double>(box->MaxY)) / 2;
    ViewState v;
    // If no zoom level fits, the loop ends with v at kMaxZoom, and that view is returned.
    for (int32_t zoom = 0; zoom <= kMaxZoom; ++zoom) {
        v.ZoomLevel = zoom;
        const double h = v.HalfStep();
        // For example, with a box centre of 3, a canvas 800 wide and h = 20, the origin is round(3
        // + 0.5 - 800 / 80) = round(-6.5) = -7.
        v.ViewOriginX = ClampToGrid(std::round(cx + 0.5 - canvas.width() / (4 * h)));
        v.ViewOriginY = ClampToGrid(std::round(cy + 0.5 - canvas.height() / (4 * h)));
        if (AllZonesInside(t, v, canvas))
            break;
    }
    return v;
}

WholePicture WholePictureAt(const TRmg& t, int32_t zoomLevel) {
    const NodeBounds b = ZoneBounds(t).value_or(NodeBounds{});
    WholePicture p;
    p.View.ZoomLevel = std::clamp<int32_t>(zoomLevel, 0, kMaxZoom);
    // One free node on every side; the origin stays on the grid.
    p.View.ViewOriginX = ClampToGrid(static_cast<double>(b.MinX - 1));
    p.View.ViewOriginY = ClampToGrid(static_cast<double>(b.MinY - 1));
    const int64_t step = 2 * int64_t{p.View.HalfStep()};
    // The width spans the nodes from the origin to MaxX + 1, that is MaxX - MinX + 3 nodes. For
    // example, zones at x = 2..4 with a step of 40 give origin 1 and width (4 + 1 - 1 + 1) * 40 =
    // 200.
    p.Width = (b.MaxX + 1 - p.View.ViewOriginX + 1) * step;
    p.Height = (b.MaxY + 1 - p.View.ViewOriginY + 1) * step;
    // A loop that reaches beyond the margin widens it by whole nodes.
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    for (const SelfLoop& loop : SelfLoops(t, p.View)) {
        const QRectF reach = loop.Reach();
        // A negative left edge is overhang to the left. NodesFor rounds up, so a loop 10 px past
        // the edge with a step of 40 adds one node.
        left = std::max(left, NodesFor(-reach.left(), step));
        top = std::max(top, NodesFor(-reach.top(), step));
        right = std::max(right, NodesFor(reach.right() - static_cast<double>(p.Width), step));
        bottom = std::max(bottom, NodesFor(reach.bottom() - static_cast<double>(p.Height), step));
    }
    const int32_t x = ClampToGrid(static_cast<double>(p.View.ViewOriginX - left));
    const int32_t y = ClampToGrid(static_cast<double>(p.View.ViewOriginY - top));
    // The size grows by the nodes the origin actually moved, which may be fewer than `left` when
    // the origin clamps at the int32 minimum.
    p.Width += (int64_t{p.View.ViewOriginX} - x + right) * step;
    p.Height += (int64_t{p.View.ViewOriginY} - y + bottom) * step;
    p.View.ViewOriginX = x;
    p.View.ViewOriginY = y;
    return p;
}

std::optional<WholePicture> LargestWholePicture(const TRmg& t, int64_t maxSide) {
    // Returns the picture of the first zoom level from 0 up whose width and height both fit within
    // maxSide, or nothing when no level fits.
    for (int32_t zoom = 0; zoom <= kMaxZoom; ++zoom) {
        const WholePicture p = WholePictureAt(t, zoom);
        if (p.Width <= maxSide && p.Height <= maxSide)
            return p;
    }
    return std::nullopt;
}

}  // namespace zw
