/*
 * Filters canvas presses and releases down to the editing tools. LeftPressSeen pairs a left
 * release with a left press made on the canvas. A release with no such press, or one after
 * PressInterrupted, does nothing.
 */
#include "editor/CanvasMouse.h"

namespace zw {

void ToolSwitched(EditorState& s) { s.DragSource = -1; }

bool PressActs(Qt::MouseButton button) { return button == Qt::LeftButton || button == Qt::RightButton; }

bool ReleaseActs(const EditorState& s, Qt::MouseButton button) { return button == Qt::LeftButton && s.LeftPressSeen; }

bool CanvasPress(EditorState& s, Qt::MouseButton button, EditTool tool, DialogHost& dialogs, Prompts& prompts, int X,
                 int Y) {
    if (button == Qt::RightButton)
        return ToolRightPress(s, dialogs, X, Y);
    if (button != Qt::LeftButton)
        return false;
    // The flag is set before the tool runs, so ReleaseActs accepts the release that ends this
    // press.
    s.LeftPressSeen = true;
    return ToolLeftPress(s, tool, dialogs, prompts, X, Y);
}

bool CanvasRelease(EditorState& s, EditTool tool, DialogHost& dialogs, Prompts& prompts, int X, int Y) {
    // The flag is cleared first, so a second release without a new press does not act.
    s.LeftPressSeen = false;
    return ToolLeftRelease(s, tool, dialogs, prompts, X, Y);
}

void PressInterrupted(EditorState& s) { s.LeftPressSeen = false; }

}  // namespace zw
