// The toolbar's commands, registered once: each becomes one QAction of the
// main window (its slot, shortcuts and enabled state) and one button of the
// toolbar (its place, glyph and hint). A new command is one more line of
// the list and its handler.
#pragma once

#include <array>
#include <span>

#include <QKeyCombination>
#include <QString>

class QAction;

namespace zw {

class TForm1;

enum class ActionKind {
    Command,  // runs once per click
    Tool,     // stays down; one of the canvas tools, of which at most one is down
    Toggle,   // stays down while what it shows is shown
};

// Connects an action's triggered() to its slot on the window.
using SlotBinder = void (*)(QAction& action, TForm1& window);

struct ActionSpec {
    int number;  // SpeedButton<number>: the button's name and glyph
    // Shortcuts, in the window's context; unused entries are empty.
    std::array<QKeyCombination, 2> keys;
    ActionKind kind;
    bool gapBefore;  // starts a new group on the bar
    // Its shortcut does nothing while a mouse button is held on the canvas:
    // a drag under way must not lose its document.
    bool waitsForMouse;
    SlotBinder slot;
    const char* hint;  // the tooltip: a source text of the context "Actions"
};

// Left to right, as on the toolbar.
std::span<const ActionSpec> ToolbarActions();

// The translated hint of the command SpeedButton<number>.
QString ActionHint(int number);

}  // namespace zw
