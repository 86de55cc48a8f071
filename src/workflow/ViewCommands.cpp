/*
 * Each function changes a ViewState in place. Zoom moves one level and panning moves the origin
 * one node. PanKey turns a typed letter into the direction Pan takes.
 */
#include "workflow/ViewCommands.h"

#include <cstdint>
#include <limits>

namespace zw {

namespace {

// Only the sign of step matters. Each end is saturating: at INT32_MAX a positive step leaves
// origin unchanged, so panning never overflows.
void Step(int32_t& origin, int step) {
    if (step < 0 && origin > std::numeric_limits<int32_t>::min())
        --origin;
    if (step > 0 && origin < std::numeric_limits<int32_t>::max())
        ++origin;
}

}  // namespace

bool CanZoomIn(const ViewState& v) { return v.ZoomLevel > 0; }

bool CanZoomOut(const ViewState& v) { return v.ZoomLevel < kMaxZoomLevel; }

// Callers check CanZoomIn or CanZoomOut first. These steps themselves do not keep the level within
// 0 to kMaxZoomLevel.
void ZoomIn(ViewState& v) { v.ZoomLevel -= 1; }

void ZoomOut(ViewState& v) { v.ZoomLevel += 1; }

void Pan(ViewState& v, PanDirection d) {
    switch (d) {
    case PanDirection::Up:
        Step(v.ViewOriginY, -1);
        break;
    case PanDirection::Down:
        Step(v.ViewOriginY, +1);
        break;
    case PanDirection::Left:
        Step(v.ViewOriginX, -1);
        break;
    case PanDirection::Right:
        Step(v.ViewOriginX, +1);
        break;
    }
}

void ReturnToOrigin(ViewState& v) {
    v.ViewOriginX = 0;
    v.ViewOriginY = 0;
}

// Matches single UTF-16 code units, so each letter is listed in both cases. Every other character
// gives nullopt.
std::optional<PanDirection> PanKey(QChar typed) {
    switch (typed.unicode()) {
    case u'W':
    case u'w':
    case u'Ц':
    case u'ц':
        return PanDirection::Up;
    case u'S':
    case u's':
    case u'Ы':
    case u'ы':
        return PanDirection::Down;
    case u'A':
    case u'a':
    case u'Ф':
    case u'ф':
        return PanDirection::Left;
    case u'D':
    case u'd':
    case u'В':
    case u'в':
        return PanDirection::Right;
    default:
        return std::nullopt;
    }
}

}  // namespace zw
