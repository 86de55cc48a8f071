// The toolbar's commands, registered once: each becomes one QAction of the
// main window (its slot, shortcuts, glyph, enabled and checked state) and
// one button of the toolbar (its place, name and hint). A new command is one
// more id, one more line of the list and its handler.
#pragma once

#include <array>
#include <span>

#include <QKeyCombination>
#include <QString>

#include "editor/EditingTools.h"
#include "editor/Glyphs.h"

class QAction;

namespace zw {

class MainWindow;

// The toolbar's commands, named for what they do.
enum class CommandId {
    NewTemplate,
    OpenProject,
    SaveProject,
    ImportTemplate,
    CompileProject,
    Undo,
    Redo,
    ZoneTool,
    ConnectionTool,
    DeleteTool,
    MoveTool,
    CopyTool,
    TemplateProperties,
    ZoomIn,
    ZoomOut,
    ScrollUp,
    ScrollDown,
    ScrollLeft,
    ScrollRight,
    ReturnToOrigin,
    Help,
    CheckTemplate,
    FitToWindow,
    TidyLayout,
    SavePicture,
    Export,
    ProblemsPanel,
};

enum class ActionKind {
    Command,  // runs once per click
    Tool,     // stays down; one of the canvas tools, of which at most one is down
    Toggle,   // stays down while what it shows is shown
};

// Connects an action's triggered() to its slot on the window.
using SlotBinder = void (*)(QAction& action, MainWindow& window);
// A command's state as the window stands; evaluated after every change of
// the document, the view or the panels (MainWindow::UpdateCommandStates).
using CommandPredicate = bool (*)(const MainWindow& window);

struct ActionSpec {
    CommandId id;
    // The button's objectName ("SpeedButton5"); its action's is the same
    // with "Action" appended.
    const char* objectName;
    // Shortcuts, in the window's context; unused entries are empty.
    std::array<QKeyCombination, 2> keys;
    ActionKind kind;
    EditTool tool;   // the canvas tool a Tool command selects; None otherwise
    bool gapBefore;  // starts a new group on the bar
    // Its shortcut does nothing while a mouse button is held on the canvas:
    // a drag under way must not lose its document.
    bool waitsForMouse;
    SlotBinder slot;
    GlyphPainter glyph;
    CommandPredicate enabled;  // none: always enabled
    CommandPredicate checked;  // none: the action keeps its own checked state
    const char* hint;          // the tooltip: a source text of the context "Actions"
};

// Left to right, as on the toolbar.
std::span<const ActionSpec> ToolbarActions();

// The entry of a command; every id has one.
const ActionSpec& ActionOf(CommandId id);

// The translated hint of a command.
QString ActionHint(CommandId id);

}  // namespace zw
