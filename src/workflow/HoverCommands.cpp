/*
 * Hover tracking turns ObjectAt's signed number into a zone or connection, fills the panel for it
 * and reports whether the hovered object changed. A separate helper shifts panel points into
 * canvas pixels.
 */
#include "workflow/HoverCommands.h"

#include "render/View.h"

namespace zw {

HoverChange TrackHover(EditorState& s, HoverPanelContent& content, int X, int Y) {
    const TRmg& t = s.Document.CurrentTemplate();
    const int32_t n = ObjectAt(t, s.View, X, Y);
    if (n > 0 && static_cast<size_t>(n - 1) < t.Zones.size()) {
        InitZone(content, t.Zones[n - 1]);
    } else if (n < 0 && static_cast<size_t>(-(int64_t)n - 1) < t.Connections.size()) {
        InitConnectionSummary(content, t.Connections[-(int64_t)n - 1]);
    } else {
        // A number outside both lists counts as nothing under the mouse.
        s.HoverObject = 0;
        return HoverChange::Nothing;
    }
    if (n == s.HoverObject)
        return HoverChange::Same;
    s.HoverObject = n;
    return HoverChange::Entered;
}

QPoint PanelToCanvas(QPoint inPanel, QPoint panelPos, int canvasTop) {
    return QPoint(inPanel.x() + panelPos.x(), inPanel.y() + panelPos.y() - canvasTop);
}

}  // namespace zw
