// The mouse moving over the canvas: what lies under it, and what the hover
// panel shows. Free functions over the editor state and the panel's
// content; the window moves, shows and hides the panel widget.
#pragma once

#include <QPoint>

#include "render/HoverContent.h"
#include "workflow/EditorState.h"

namespace zw {

enum class HoverChange {
    Nothing,  // nothing under the mouse: the panel hides
    Same,     // the object under the mouse already had the panel
    Entered,  // another object: the panel opens beside the mouse
};

// Reads what lies under canvas pixel (X, Y) into HoverObject and, for a zone
// or a connection, fills `content` with its summary.
HoverChange TrackHover(EditorState& s, HoverPanelContent& content, int X, int Y);

// A point of the hover panel in canvas pixels. The panel is placed in the
// window's pixels, the canvas starts `canvasTop` pixels down the window.
QPoint PanelToCanvas(QPoint inPanel, QPoint panelPos, int canvasTop);

}  // namespace zw
