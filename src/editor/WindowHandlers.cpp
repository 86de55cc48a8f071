// The handlers of the main window's actions, canvas and hover panel: thin
// calls into the command modules, then the widgets the command touched.
// The document tells the window itself of every change (DocumentChanged).
#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "editor/ActionList.h"
#include "editor/Canvas.h"
#include "editor/CanvasMouse.h"
#include "editor/ExportCommand.h"
#include "editor/HelpWindow.h"
#include "editor/HoverPanel.h"
#include "editor/MainWindow.h"
#include "editor/TidyProgress.h"
#include "editor/WholeTemplateCommands.h"
#include "report/ReportFormats.h"
#include "table/Layout.h"
#include "workflow/HoverCommands.h"
#include "workflow/ProjectCommands.h"
#include "workflow/Prompts.h"
#include "workflow/TableCommands.h"
#include "workflow/ViewCommands.h"

namespace zw {

// Project commands.

bool MainWindow::AskSaveChanges() {
    // The bool is the save's own result, or the user's answer; NewProject, LoadProject and
    // ImportCommand each get this method as their save-changes callback.
    return zw::AskSaveChanges(state_.Document, prompts(), [this] { return SaveProject(); });
}

void MainWindow::NewTemplate() {
    // A false from NewProject leaves the import losses, tools and hover as they were.
    if (!NewProject(state_, [this] { return AskSaveChanges(); }))
        return;
    // A new template carries no import losses; SetImportLosses also refreshes the problems panel,
    // or marks it stale while it is hidden.
    SetImportLosses({});
    UpdateCommandStates();
    ReleaseTools();
    ForgetHover();
}

void MainWindow::OpenProject() {
    // Tools are released before the load, whatever its outcome.
    ReleaseTools();
    if (LoadProject(state_, prompts(), ActionHint(CommandId::ImportTemplate), [this] { return AskSaveChanges(); })) {
        // Only a successful load clears the import losses and the hover; a refused or failed one
        // keeps them.
        SetImportLosses({});
        ForgetHover();
    }
}

bool MainWindow::SaveProject() {
    ReleaseTools();
    // The returned bool is the save's own result, which AskSaveChanges passes on.
    return zw::SaveProject(state_.Document.CurrentTemplate(), prompts());
}

void MainWindow::Undo() {
    // The hover is forgotten only when a step was actually taken, since the object under the mouse
    // may now be another.
    if (state_.Document.StepBack())
        ForgetHover();
}

void MainWindow::Redo() {
    if (state_.Document.StepForward())
        ForgetHover();
}

void MainWindow::EditTemplateProperties() {
    // Without a dialogs_ object the command does nothing.
    if (dialogs_)
        zw::EditTemplateProperties(state_.Document, *dialogs_);
}

void MainWindow::ShowHelp() {
    // An openDocument set in env_ takes precedence; otherwise the path is opened by the desktop as
    // a local file URL.
    const auto opener = env_.openDocument ? env_.openDocument : [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    // The text is shown in the window only when OpenHelp returns one; with no value nothing more
    // happens here.
    if (const std::optional<QString> text = OpenHelp(env_.programPath, opener, prompts()))
        ShowHelpText(*text);
}

void MainWindow::ShowHelpText(const QString& text) {
    // The help window is made once and kept; only its first showing centres it over the main
    // window, and later calls leave it where it is.
    if (!help_) {
        help_ = new HelpWindow(this);
        help_->move(geometry().center() - help_->rect().center());  // over the main window
    }
    // Each call replaces the text and brings the window forward with focus, also when it is
    // already open.
    help_->ShowText(HelpFileName(InterfaceLanguage()), text);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::CheckTemplate() { zw::CheckTemplate(state_.Document.CurrentTemplate(), prompts()); }

// Table commands.

void MainWindow::CompileProject() {
    if (dialogs_)
        CompileCommand(state_, prompts(), *dialogs_, QFileInfo(env_.programPath).absolutePath());
}

void MainWindow::ImportTemplate() {
    if (!dialogs_)
        return;
    // Unsaved work is not dropped: the save-changes question comes first.
    const auto askSaveChanges = [this] { return AskSaveChanges(); };
    ImportLosses losses;
    // ImportCommand fills `losses`; on false nothing below runs, so the earlier losses and hover
    // stay.
    if (!ImportCommand(state_, prompts(), *dialogs_, *layout_, askSaveChanges, &losses))
        return;
    SetImportLosses(losses);
    UpdateCommandStates();
    ReleaseTools();
    ForgetHover();
    // Told once, over the imported template.
    if (!losses.empty())
        prompts().Information(ImportLossMessage(losses.lines));
}

// View.

void MainWindow::ZoomIn() {
    // The zoom handlers update the command states before redrawing; the pan handlers below redraw
    // only.
    zw::ZoomIn(state_.View);
    UpdateCommandStates();
    redraw();
}

void MainWindow::ZoomOut() {
    zw::ZoomOut(state_.View);
    UpdateCommandStates();
    redraw();
}

void MainWindow::ScrollUp() {
    Pan(state_.View, PanDirection::Up);
    redraw();
}

void MainWindow::ScrollDown() {
    Pan(state_.View, PanDirection::Down);
    redraw();
}

void MainWindow::ScrollLeft() {
    Pan(state_.View, PanDirection::Left);
    redraw();
}

void MainWindow::ScrollRight() {
    Pan(state_.View, PanDirection::Right);
    redraw();
}

void MainWindow::ReturnToOrigin() {
    zw::ReturnToOrigin(state_.View);
    redraw();
}

// The whole template.

void MainWindow::FitToWindow() {
    // Fits to the canvas widget's size, not the whole window's.
    zw::FitToWindow(state_.View, state_.Document.CurrentTemplate(), canvas_->size());
    UpdateCommandStates();
    redraw();
}

void MainWindow::TidyLayout() {
    // The layout runs while the window handles its events: a second click
    // meanwhile starts nothing.
    if (tidyRunning_)
        return;
    // tidyRunning_ stays true for the whole call to TidyLayoutCommand, so a TidyLayout re-entered
    // from the progress display returns at once.
    tidyRunning_ = true;
    const bool changed =
        TidyLayoutCommand(state_.Document, prompts(), [this](const TRmg& t) { return TidyWithProgress(this, t); });
    tidyRunning_ = false;
    if (changed)
        ForgetHover();
}

void MainWindow::SavePicture() { SavePictureCommand(state_.Document.CurrentTemplate(), prompts()); }
void MainWindow::ExportTemplate() { ExportCommand(state_.Document.CurrentTemplate(), prompts(), ProgramFormats()); }

bool MainWindow::KeyTyped(const QString& typed) {
    // Only one character can pan: a two-character string returns false at once, as does any
    // character PanKey does not map, leaving the key to the caller.
    if (typed.size() != 1)
        return false;
    const std::optional<PanDirection> d = PanKey(typed.at(0));
    if (!d)
        return false;
    // Each direction goes through its scroll handler, so the redraw follows as for the menu
    // action.
    switch (*d) {
    case PanDirection::Up:
        ScrollUp();
        break;
    case PanDirection::Down:
        ScrollDown();
        break;
    case PanDirection::Left:
        ScrollLeft();
        break;
    case PanDirection::Right:
        ScrollRight();
        break;
    }
    return true;
}

// Any positive delta zooms in and any other, zero included, zooms out; the size of the delta is
// ignored, so one event is one step.
void MainWindow::WheelTurned(int delta) {
    // As a click on the zoom button would: nothing when it is disabled.
    Action(delta > 0 ? CommandId::ZoomIn : CommandId::ZoomOut)->trigger();
}

// The tools and the canvas.

void MainWindow::ToolSwitched() { zw::ToolSwitched(state_); }

// Only a changed document resets the hover; the move that follows carries no buttons and no
// modifiers.
void MainWindow::AfterCanvasEdit(bool changed, int X, int Y) {
    if (!changed)
        return;
    // What now stands under the mouse, with the panel to match.
    ForgetHover();
    CanvasMouseMove(Qt::NoButton, Qt::NoModifier, X, Y);
}

void MainWindow::CanvasMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    if (!dialogs_ || !PressActs(button))
        return;
    // The object under the press point, as the movement there left it.
    CanvasMouseMove(Qt::NoButton, shift, X, Y);
    // CanvasPress reports whether the document changed, which decides whether AfterCanvasEdit
    // refreshes the hover.
    const bool changed = CanvasPress(state_, button, ActiveTool(), *dialogs_, prompts(), X, Y);
    AfterCanvasEdit(changed, X, Y);
}

void MainWindow::CanvasMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    // The same order as the press: hover refreshed at the point, then the tool's release, then the
    // hover again if the document changed.
    if (!dialogs_ || !ReleaseActs(state_, button))
        return;
    CanvasMouseMove(Qt::NoButton, shift, X, Y);
    const bool changed = CanvasRelease(state_, ActiveTool(), *dialogs_, prompts(), X, Y);
    AfterCanvasEdit(changed, X, Y);
}

// The hover panel.

void MainWindow::CanvasMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int X, int Y) {
    // TrackHover updates panelContent_ and reports the hover: with nothing under the point the
    // panel hides; on the same object only the content is mirrored and the panel stays put; on a
    // newly entered object the panel is also placed at the point.
    switch (TrackHover(state_, panelContent_, X, Y)) {
    case HoverChange::Nothing:
        panel_->hide();
        return;
    case HoverChange::Same:
        panel_->Mirror(panelContent_);
        return;
    case HoverChange::Entered:
        panel_->Mirror(panelContent_);
        ShowHoverPanel(X, Y);
        return;
    }
}

void MainWindow::ShowHoverPanel(int X, int Y) {
    // The position depends on the panel's size, so the content is mirrored before this call and
    // the size matches what will show.
    panel_->move(HoverPanelPosition(QPoint(X, Y), canvas_->size(), panel_->size()));
    panel_->raise();
    panel_->show();
}

void MainWindow::ForgetHover() {
    // Resets the hovered object to 0 and hides the panel; the handlers call it after any change
    // that may leave another object under the mouse.
    state_.HoverObject = 0;
    panel_->hide();
}

QPoint MainWindow::PanelToCanvas(int X, int Y) const {
    // Uses the panel's position and the canvas's vertical offset in the window to turn a panel
    // point into a canvas point.
    return zw::PanelToCanvas(QPoint(X, Y), panel_->pos(), canvas_->y());
}

void MainWindow::HoverPanelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y) {
    const QPoint p = PanelToCanvas(X, Y);
    CanvasMouseMove(buttons, shift, p.x(), p.y());
}

void MainWindow::HoverPanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    // The press landed on the panel, so the canvas's record of held buttons is updated here as for
    // a press on the canvas itself.
    canvas_->SetHeldButtons(canvas_->HeldButtons() | button);
    const QPoint p = PanelToCanvas(X, Y);
    CanvasMouseDown(button, shift, p.x(), p.y());
}

// A drag that ends over the panel completes like one that ends on the canvas.
void MainWindow::HoverPanelMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    // Only this button's bit is cleared, so other buttons still held stay recorded.
    canvas_->SetHeldButtons(canvas_->HeldButtons() & ~Qt::MouseButtons(button));
    const QPoint p = PanelToCanvas(X, Y);
    CanvasMouseUp(button, shift, p.x(), p.y());
}

}  // namespace zw
