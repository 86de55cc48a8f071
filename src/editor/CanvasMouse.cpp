// The canvas's mouse presses and releases: the editing tools.
#include "editor/EditingTools.h"
#include "editor/MainWindow.h"

namespace zw {

// Shared by the five tool buttons.
void TForm1::SpeedButton10Click() { state_.DragSource = -1; }

void TForm1::AfterCanvasEdit(bool changed, int X, int Y) {
    if (!changed)
        return;
    UpdateHistoryButtons();
    redraw();
    // What now stands under the mouse, with the panel to match.
    ForgetHover();
    Image1MouseMove(Qt::NoButton, Qt::NoModifier, X, Y);
}

void TForm1::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    if (!dialogs_ || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    // The object under the press point, as the movement there left it.
    Image1MouseMove(Qt::NoButton, shift, X, Y);
    bool changed = false;
    if (button == Qt::RightButton) {
        changed = ToolRightPress(state_, *dialogs_, X, Y);
    } else {
        leftPressSeen_ = true;
        changed = ToolLeftPress(state_, ToolOfButton(ActiveTool()), *dialogs_, *env_.prompts, X, Y);
    }
    AfterCanvasEdit(changed, X, Y);
}

void TForm1::Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    // Only a release that ends a press on the canvas (or the panel) acts.
    if (!dialogs_ || button != Qt::LeftButton || !leftPressSeen_)
        return;
    leftPressSeen_ = false;
    Image1MouseMove(Qt::NoButton, shift, X, Y);
    const bool changed = ToolLeftRelease(state_, ToolOfButton(ActiveTool()), *dialogs_, *env_.prompts, X, Y);
    AfterCanvasEdit(changed, X, Y);
}

}  // namespace zw
