// The grid view: zoom level and origin, and the conversions between canvas
// pixels and grid positions. Pure functions; pixel positions are computed in
// 64 bits so grid positions near the 32-bit limits never overflow.
#pragma once

#include <cstdint>

#include "model/Template.h"

namespace zw {

struct ViewState {
    int32_t ZoomLevel = 2;  // 0..5
    int32_t ViewOriginX = 0;
    int32_t ViewOriginY = 0;
    int HalfStep() const { return 6 * (7 - ZoomLevel); }
    bool operator==(const ViewState&) const = default;
};

struct PixelPos {
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const PixelPos&) const = default;
};
struct GridNode {
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const GridNode&) const = default;
};
struct GridPos {
    double x = 0;
    double y = 0;
};
struct PixelRect {
    int64_t Left, Top, Right, Bottom;
};

PixelPos NodeToPixel(const ViewState& v, int64_t gx, int64_t gy);
GridNode PixelToNode(const ViewState& v, int64_t px, int64_t py);
GridPos PixelToGrid(const ViewState& v, double px, double py);
bool PointInRect(PixelPos p, const PixelRect& r);

// True when some zone (in index order) stands on the node or one of its
// eight neighbours; with skip set, zone `except` is ignored.
bool IsNodeOccupied(const TRmg& t, GridNode node, int except, bool skip);

int ZoneRadiusFactor(int32_t size);  // min(size div 4 + 4, 11)
// A zone's radius in pixels at the view's zoom (0..5).
int ZoneRadius(const ViewState& v, const TZone& z);

// Object under a canvas pixel: n > 0 zone n-1, n < 0 connection -n-1, 0 none.
// The loop of a connection from a zone to itself (SelfLoop.h) where no zone
// covers it, then zones, then the other connections, each in index order.
int32_t ObjectAt(const TRmg& t, const ViewState& v, double px, double py);

}  // namespace zw
