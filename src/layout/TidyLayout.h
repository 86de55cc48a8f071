// The tidy layout: re-places the zones of a template on the grid so that it
// reads well. Every zone lands on a grid node, no two zones on the same or
// neighbouring nodes (Chebyshev distance at least 2, the editor's placing
// rule); connected zones lie as close as that allows; connections cross as
// little as the search can manage and do not run over zones they do not
// join (they keep clear of every other zone's circle), and every connection
// shows at least one grid unit of line between the circles of its ends.
// A planar template is drawn without crossings. Where these rules
// conflict they rank: the placing rule, clearance, the visible line,
// crossings, the start zones' sides. The result depends only on the
// template: the same template gives the same layout on every run.
//
// The drawing starts from the zones' current positions: the layout keeps
// their overall arrangement, in particular the sides on which start zones
// lie relative to each other (player 1 drawn on the left stays on the
// left) wherever that costs no crossings, and sits where the template was.
// Connected parts that are not joined to each other, and zones without any
// connection, are placed next to the largest part, in the direction in
// which the user had them, a few nodes apart (many zones without
// connections go into a grid beside the drawing).
//
// Self-connections and repeated connections between the same two zones
// change nothing; connections naming a zone that does not exist are
// ignored.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Result.h"
#include "model/Template.h"

namespace zw {

struct GridPosition {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const GridPosition&) const = default;
};

// The layout's work grows with the square of the number of zones (the
// distances between all pairs of zones are kept), so templates beyond
// these sizes are refused. Real templates have a few hundred zones at most.
// Within the limits the work is bounded by a budget counted in steps: a
// template at the limits takes a few seconds at most, and ends with the
// best drawing found within the budget.
constexpr int kMaxTidyZones = 2000;
constexpr int kMaxTidyConnections = 20000;

// Succeeds when the template can be laid out; otherwise fails
// (ErrorKind::Invalid) with the message for the user that says why not.
Result<> TidyLayoutProblem(const TRmg& t);

// The new grid position of every zone, in zone order. A template that
// TidyLayoutProblem refuses keeps its current positions.
std::vector<GridPosition> TidyPositions(const TRmg& t);

// The same, for a caller on another thread: setting `cancel` ends the work
// soon, and then no positions are returned.
std::optional<std::vector<GridPosition>> TidyPositions(const TRmg& t, const std::atomic<bool>* cancel);

// Rewrites GridX and GridY of every zone of `t`; or leaves `t` untouched
// and fails with TidyLayoutProblem's message when the template is refused.
Result<> ApplyTidyLayout(TRmg& t);

}  // namespace zw
