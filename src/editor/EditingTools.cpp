/*
 * Carries out the canvas tools on the editor state's document. Create and delete act on the left
 * press. Connect, move and copy record a drag source on the press and finish on the left release.
 * A right press edits the hovered object's properties. Objects are named by signed references
 * checked against the current template; positive references name zones and negative ones name
 * connections. After a dialog, the grid position or connection ends are put back before
 * Document.Edit, so the dialog cannot move or rewire anything. RemoveZone keeps connections
 * consistent with the shifted zone indexes.
 */
#include "editor/EditingTools.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QString>

#include "model/Ranges.h"
#include "render/View.h"
#include "workflow/DialogHost.h"
#include "workflow/Prompts.h"

namespace zw {

namespace {

// The text is translated in the context "EditingTools", the one the header's messages are marked
// with.
void Inform(Prompts& prompts, const char* text) {
    prompts.Information(QCoreApplication::translate("EditingTools", text));
}

// The check is done in int64_t, so negative indexes and indexes past the end both fail.
bool IsZone(const TRmg& t, int64_t k) { return k >= 0 && k < static_cast<int64_t>(t.Zones.size()); }
bool IsConnection(const TRmg& t, int64_t j) { return j >= 0 && j < static_cast<int64_t>(t.Connections.size()); }

// The zone index named by an object reference, or -1.
int64_t ZoneOf(const TRmg& t, int32_t ref) {
    // A positive reference r names zone r-1, so reference 3 names zone 2. Widening to int64_t
    // first keeps the subtraction from overflowing.
    const int64_t k = static_cast<int64_t>(ref) - 1;
    return ref > 0 && IsZone(t, k) ? k : -1;
}
// The connection index named by an object reference, or -1.
int64_t ConnectionOf(const TRmg& t, int32_t ref) {
    // A negative reference -r names connection r-1, so reference -1 names connection 0 and a
    // reference of 0 names neither. Widening first keeps the negation of the smallest int32_t from
    // overflowing.
    const int64_t j = -static_cast<int64_t>(ref) - 1;
    return ref < 0 && IsConnection(t, j) ? j : -1;
}

// Zones store int32_t grid coordinates, so a node outside that range is refused before it is
// narrowed.
bool FitsGrid(const GridNode& n) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return n.x >= lo && n.x <= hi && n.y >= lo && n.y <= hi;
}

// First connection joining a and b in either order, or -1.
int64_t FindJoining(const TRmg& t, int64_t a, int64_t b) {
    for (size_t i = 0; i < t.Connections.size(); ++i) {
        const TConnection& c = t.Connections[i];
        if ((c.ZoneA == a && c.ZoneB == b) || (c.ZoneA == b && c.ZoneB == a))
            return static_cast<int64_t>(i);
    }
    return -1;
}

bool CreateZone(EditorState& s, DialogHost& dialogs, Prompts& prompts, int X, int Y) {
    const GridNode node = PixelToNode(s.View, X, Y);
    if (!FitsGrid(node))
        return false;
    if (IsNodeOccupied(s.Document.CurrentTemplate(), node, -1, false)) {
        Inform(prompts, kPlacementRefused);
        RefreshHover(s, X, Y);
        return false;
    }
    TZone zone = DefaultZone;
    zone.GridX = static_cast<int32_t>(node.x);
    zone.GridY = static_cast<int32_t>(node.y);
    // The position is set before the dialog and again after it, so whatever the dialog does to
    // GridX or GridY, the zone lands on the clicked node.
    if (!dialogs.EditZone(zone))
        return false;
    zone.GridX = static_cast<int32_t>(node.x);
    zone.GridY = static_cast<int32_t>(node.y);
    s.Document.Edit([&](TRmg& t) { t.Zones.push_back(zone); });
    RefreshHover(s, X, Y);
    return true;
}

// For a connection dragged with Move or Copy, the end nearer the press in grid units is the one
// that will follow the drop. With A at (0,0), B at (5,0) and a press at (1,0), dA is 1 and dB is
// 4, so the A end moves. A tie, or ends that are not valid zones, picks the B end.
void StartDrag(EditorState& s, EditTool tool, int X, int Y) {
    s.DragSource = s.HoverObject;
    if (tool != EditTool::Move && tool != EditTool::Copy)
        return;
    const TRmg& t = s.Document.CurrentTemplate();
    const int64_t j = ConnectionOf(t, s.DragSource);
    if (j < 0)
        return;
    const TConnection& c = t.Connections[j];
    if (!HasValidEnds(t, c)) {
        s.DragEndIsA = false;
        return;
    }
    const GridPos p = PixelToGrid(s.View, X, Y);
    const TZone& a = t.Zones[c.ZoneA];
    const TZone& b = t.Zones[c.ZoneB];
    const double dA = std::hypot(p.x - a.GridX, p.y - a.GridY);
    const double dB = std::hypot(p.x - b.GridX, p.y - b.GridY);
    s.DragEndIsA = dA < dB;
}

bool DeleteObject(EditorState& s, Prompts& prompts, int X, int Y) {
    const TRmg& t = s.Document.CurrentTemplate();
    if (const int64_t k = ZoneOf(t, s.HoverObject); k >= 0) {
        // Any answer other than Yes cancels the delete, with nothing changed.
        if (prompts.Confirm(QCoreApplication::translate("EditingTools", kDeleteZoneQuestion)) != Prompts::Answer::Yes)
            return false;
        s.Document.Edit([k](TRmg& doc) { RemoveZone(doc, k); });
    } else if (const int64_t j = ConnectionOf(t, s.HoverObject); j >= 0) {
        if (prompts.Confirm(QCoreApplication::translate("EditingTools", kDeleteConnectionQuestion)) !=
            Prompts::Answer::Yes)
            return false;
        s.Document.Edit([j](TRmg& doc) { doc.Connections.erase(doc.Connections.begin() + j); });
    } else {
        return false;
    }
    RefreshHover(s, X, Y);
    return true;
}

// The source comes from the press and the target from the release. If they are equal, either the
// drag stayed on one zone or both ends missed a zone, and it ends silently. Only a drag with
// exactly one end off a zone shows a message.
bool Connect(EditorState& s, DialogHost& dialogs, Prompts& prompts, int X, int Y) {
    const TRmg& t = s.Document.CurrentTemplate();
    // Zone indexes, -1 where the press or the release was not over a zone.
    const int64_t source = ZoneOf(t, s.DragSource);
    const int64_t target = ZoneOf(t, s.HoverObject);
    s.DragSource = static_cast<int32_t>(source);
    if (source == target)
        return false;
    if (source < 0 || target < 0) {
        Inform(prompts, kNoZoneForConnection);
        RefreshHover(s, X, Y);
        return false;
    }
    const int64_t found = FindJoining(t, source, target);
    // Zones that are already joined have their existing connection edited instead of getting a
    // second connection. This is refused once its passages reach kMaxPassages.
    if (found >= 0) {
        TConnection c = t.Connections[found];
        if (EffectivePassageCount(c) >= kMaxPassages) {
            Inform(prompts, kTooManyPassages);
            RefreshHover(s, X, Y);
            return false;
        }
        // The ends are saved and restored around the dialog, so the edited connection still joins
        // the same two zones.
        const int32_t a = c.ZoneA, b = c.ZoneB;
        if (!dialogs.EditConnection(c, true))
            return false;
        c.ZoneA = a;
        c.ZoneB = b;
        s.Document.Edit([&](TRmg& doc) { doc.Connections[found] = c; });
    } else {
        TConnection c = DefaultConnection;
        c.ZoneA = static_cast<int32_t>(source);
        c.ZoneB = static_cast<int32_t>(target);
        if (!dialogs.EditConnection(c, false))
            return false;
        c.ZoneA = static_cast<int32_t>(source);
        c.ZoneB = static_cast<int32_t>(target);
        s.Document.Edit([&](TRmg& doc) { doc.Connections.push_back(c); });
    }
    RefreshHover(s, X, Y);
    return true;
}

bool DropZone(EditorState& s, EditTool tool, int64_t k, Prompts& prompts, int X, int Y) {
    const TRmg& t = s.Document.CurrentTemplate();
    const GridNode node = PixelToNode(s.View, X, Y);
    if (!FitsGrid(node))
        return false;
    const bool move = tool == EditTool::Move;
    // The dragged zone's index and whether it moves are given to the occupancy check.
    if (IsNodeOccupied(t, node, static_cast<int>(k), move)) {
        Inform(prompts, kPlacementRefused);
        RefreshHover(s, X, Y);
        return false;
    }
    const auto x = static_cast<int32_t>(node.x), y = static_cast<int32_t>(node.y);
    s.Document.Edit([&](TRmg& doc) {
        if (move) {
            doc.Zones[k].GridX = x;
            doc.Zones[k].GridY = y;
        } else {
            // The copy is taken from the document inside the edit and appended at the end, so its
            // index is the old zone count. No connection is copied with it.
            TZone copy = doc.Zones[k];
            copy.GridX = x;
            copy.GridY = y;
            doc.Zones.push_back(copy);
        }
    });
    RefreshHover(s, X, Y);
    return true;
}

bool DropConnectionEnd(EditorState& s, EditTool tool, int64_t j, Prompts& prompts, int X, int Y) {
    const TRmg& t = s.Document.CurrentTemplate();
    const int64_t target = ZoneOf(t, s.HoverObject);
    if (target < 0)
        return false;
    const TConnection& c = t.Connections[j];
    // A drop on a zone that is already an end of this connection does nothing.
    if (c.ZoneA == target || c.ZoneB == target)
        return false;
    int32_t a = c.ZoneA, b = c.ZoneB;
    (s.DragEndIsA ? a : b) = static_cast<int32_t>(target);
    if (tool == EditTool::Copy) {
        if (FindJoining(t, a, b) >= 0) {
            Inform(prompts, kConnectionExists);
            RefreshHover(s, X, Y);
            return false;
        }
        TConnection copy = c;
        copy.ZoneA = a;
        copy.ZoneB = b;
        s.Document.Edit([&](TRmg& doc) { doc.Connections.push_back(copy); });
    } else {
        s.Document.Edit([&](TRmg& doc) {
            doc.Connections[j].ZoneA = a;
            doc.Connections[j].ZoneB = b;
        });
    }
    RefreshHover(s, X, Y);
    return true;
}

}  // namespace

void RefreshHover(EditorState& s, int X, int Y) {
    s.HoverObject = ObjectAt(s.Document.CurrentTemplate(), s.View, X, Y);
}

// For example, removing zone 1 drops a connection (0,1) and turns a connection (2,3) into (1,2).
void RemoveZone(TRmg& t, int64_t k) {
    if (!IsZone(t, k))
        return;
    t.Zones.erase(t.Zones.begin() + k);
    std::vector<TConnection> kept;
    kept.reserve(t.Connections.size());
    // Each connection is taken by value, so its ends can be lowered before it is kept.
    for (TConnection c : t.Connections) {
        if (c.ZoneA == k || c.ZoneB == k)
            continue;
        if (c.ZoneA > k)
            --c.ZoneA;
        if (c.ZoneB > k)
            --c.ZoneB;
        kept.push_back(c);
    }
    t.Connections = std::move(kept);
}

bool ToolLeftPress(EditorState& s, EditTool tool, DialogHost& dialogs, Prompts& prompts, int X, int Y) {
    switch (tool) {
    case EditTool::CreateZone:
        return CreateZone(s, dialogs, prompts, X, Y);
    case EditTool::Connect:
    case EditTool::Move:
    case EditTool::Copy:
        // The drag tools only record the press here; the document changes on the release.
        StartDrag(s, tool, X, Y);
        return false;
    case EditTool::Delete:
        return DeleteObject(s, prompts, X, Y);
    case EditTool::None:
        break;
    }
    return false;
}

bool ToolRightPress(EditorState& s, DialogHost& dialogs, int X, int Y) {
    const TRmg& t = s.Document.CurrentTemplate();
    if (const int64_t k = ZoneOf(t, s.HoverObject); k >= 0) {
        TZone zone = t.Zones[k];
        // The position is saved before the dialog and written back after it, so editing properties
        // never moves the zone.
        const int32_t gx = zone.GridX, gy = zone.GridY;
        if (!dialogs.EditZone(zone))
            return false;
        zone.GridX = gx;
        zone.GridY = gy;
        s.Document.Edit([&](TRmg& doc) { doc.Zones[k] = zone; });
    } else if (const int64_t j = ConnectionOf(t, s.HoverObject); j >= 0) {
        TConnection c = t.Connections[j];
        const int32_t a = c.ZoneA, b = c.ZoneB;
        if (!dialogs.EditConnection(c, false))
            return false;
        c.ZoneA = a;
        c.ZoneB = b;
        s.Document.Edit([&](TRmg& doc) { doc.Connections[j] = c; });
    } else {
        return false;
    }
    RefreshHover(s, X, Y);
    return true;
}

// Move and Copy decide from DragSource whether a zone or a connection was dragged. The other tools
// act on the press, so their release does nothing.
bool ToolLeftRelease(EditorState& s, EditTool tool, DialogHost& dialogs, Prompts& prompts, int X, int Y) {
    switch (tool) {
    case EditTool::Connect:
        return Connect(s, dialogs, prompts, X, Y);
    case EditTool::Move:
    case EditTool::Copy: {
        const TRmg& t = s.Document.CurrentTemplate();
        if (const int64_t k = ZoneOf(t, s.DragSource); k >= 0)
            return DropZone(s, tool, k, prompts, X, Y);
        if (const int64_t j = ConnectionOf(t, s.DragSource); j >= 0)
            return DropConnectionEnd(s, tool, j, prompts, X, Y);
        return false;
    }
    default:
        return false;
    }
}

}  // namespace zw
