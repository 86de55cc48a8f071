// Objects marked on the canvas for a moment (the problems panel shows where
// a finding is): a ring around each zone and a band along each connection,
// drawn over the finished picture. An empty highlight draws nothing.
#pragma once

#include <vector>

#include <QColor>
#include <QSize>

#include "model/Template.h"
#include "render/View.h"

class QPainter;

namespace zw {

struct Highlight {
    std::vector<int> zones;        // indexes into Zones
    std::vector<int> connections;  // indexes into Connections
    bool empty() const { return zones.empty() && connections.empty(); }
    bool operator==(const Highlight&) const = default;
};

inline const QColor kHighlightColor(255, 0, 255);

// Draws the marks of `h` over a picture of `size` logical pixels. Indexes
// outside the template, and connections without two valid ends, are skipped.
void DrawHighlight(QPainter& p, const TRmg& t, const ViewState& v, QSize size, const Highlight& h);

}  // namespace zw
