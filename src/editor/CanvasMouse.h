// The canvas's mouse presses and releases: which of them reach the editing
// tools. Free functions over the editor state, the dialogs and the prompts;
// the window updates what is under the mouse before and after.
#pragma once

#include <Qt>

#include "editor/EditingTools.h"

namespace zw {

class DialogHost;
class Prompts;

// A tool was chosen, or raised: no press is pending any more.
void ToolSwitched(EditorState& s);

// Only the left and the right button act on the canvas.
bool PressActs(Qt::MouseButton button);
// Only a left release that ends a left press on the canvas (or the panel)
// acts.
bool ReleaseActs(const EditorState& s, Qt::MouseButton button);

// A press that acts: the right button edits what is under the mouse,
// whatever the tool; the left one runs the tool. True when the document
// changed.
bool CanvasPress(EditorState& s, Qt::MouseButton button, EditTool tool, DialogHost& dialogs, Prompts& prompts, int X,
                 int Y);
// A release that acts (ReleaseActs): ends the press. True when the document
// changed.
bool CanvasRelease(EditorState& s, EditTool tool, DialogHost& dialogs, Prompts& prompts, int X, int Y);

// A modal window opened (by a press, for one): the release goes to it, so
// no press on the canvas is under way any more.
void PressInterrupted(EditorState& s);

}  // namespace zw
