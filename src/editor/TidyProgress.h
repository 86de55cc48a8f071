// Running the tidy layout off the window's thread: the window keeps
// handling its events, and a progress dialog with a cancel button appears
// when the layout takes longer than a moment.
#pragma once

#include <optional>
#include <vector>

#include "layout/TidyLayout.h"

class QWidget;

namespace zw {

// After this long the progress dialog is shown.
inline constexpr int kTidyProgressDelayMs = 400;

// The tidy positions of `t`, worked out on another thread while the
// caller's events are processed; none when the user cancelled.
std::optional<std::vector<GridPosition>> TidyWithProgress(QWidget* parent, const TRmg& t);

}  // namespace zw
