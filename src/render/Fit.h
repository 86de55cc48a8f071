// Views that show the whole template: the window's fit to the canvas and
// the picture of every zone with a margin (the exported picture and the
// command-line tool's render --fit). Both start from the zones' bounding
// box on the grid.
#pragma once

#include <cstdint>
#include <optional>

#include <QSize>

#include "model/Template.h"
#include "render/View.h"

namespace zw {

// The grid box of the zones' centres, inclusive.
struct NodeBounds {
    int64_t MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    bool operator==(const NodeBounds&) const = default;
};

// None for a template without zones.
std::optional<NodeBounds> ZoneBounds(const TRmg& t);

// The view that shows every zone with its circle (and every loop of a zone
// joined to itself) on a canvas of `canvas` pixels: the lowest zoom level (the largest picture) at which all fit,
// level 5 when none does, and the origin that centres the zones' box. A
// template without zones keeps the zoom of `current` and returns to the
// origin (0, 0).
ViewState FitToCanvas(const TRmg& t, QSize canvas, const ViewState& current);

// How many zones' circles do not lie wholly inside a canvas of `canvas`
// pixels at view `v` (what FitToCanvas could not fit at level 5).
int64_t ZonesOutside(const TRmg& t, const ViewState& v, QSize canvas);

// A picture of every zone with one free node around the zones' box: the
// view's origin is the box's top-left corner less the margin, and the size
// covers the box with its margin at the view's zoom. Where the loop of a
// zone joined to itself reaches beyond that margin, the margin on that side
// grows by whole nodes until the loop fits. Sizes are 64-bit; the
// caller decides what is too large to draw.
struct WholePicture {
    ViewState View;
    int64_t Width = 0;
    int64_t Height = 0;
};
// A template without zones gives the three nodes around the origin.
WholePicture WholePictureAt(const TRmg& t, int32_t zoomLevel);

// The whole picture at the lowest zoom level (the largest picture) whose
// sides stay within `maxSide` pixels; none when even level 5 is larger.
std::optional<WholePicture> LargestWholePicture(const TRmg& t, int64_t maxSide);

}  // namespace zw
