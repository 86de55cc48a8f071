// The view commands: zoom, pan and the origin, and the typed keys that pan.
// Free functions over the grid view.
#pragma once

#include <optional>

#include <QChar>

#include "render/View.h"

namespace zw {

inline constexpr int kMaxZoomLevel = 5;

// The zoom buttons are enabled while a step remains: level 0 is the
// largest picture, kMaxZoomLevel the smallest.
bool CanZoomIn(const ViewState& v);
bool CanZoomOut(const ViewState& v);
void ZoomIn(ViewState& v);   // one level larger
void ZoomOut(ViewState& v);  // one level smaller

enum class PanDirection { Up, Down, Left, Right };

// One node in a direction; the view stops at the ends of the 32-bit grid.
void Pan(ViewState& v, PanDirection d);
// Back to the origin; the zoom stays.
void ReturnToOrigin(ViewState& v);

// The direction a typed character pans: W, S, A, D and the Cyrillic
// letters on the same keys (Ц, Ы, Ф, В), in either case. None for any other.
std::optional<PanDirection> PanKey(QChar typed);

}  // namespace zw
