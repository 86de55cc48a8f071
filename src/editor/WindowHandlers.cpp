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

bool TForm1::AskSaveChanges() {
    return zw::AskSaveChanges(state_.Document, prompts(), [this] { return SpeedButton3Click(); });
}

void TForm1::SpeedButton1Click() {
    if (!NewProject(state_, [this] { return AskSaveChanges(); }))
        return;
    SetImportLosses({});
    UpdateZoomButtons();
    ReleaseTools();
    ForgetHover();
}

void TForm1::SpeedButton2Click() {
    ReleaseTools();
    if (LoadProject(state_, prompts(), ActionHint(kImportActionNumber), [this] { return AskSaveChanges(); })) {
        SetImportLosses({});
        ForgetHover();
    }
}

bool TForm1::SpeedButton3Click() {
    ReleaseTools();
    return SaveProject(state_.Document.CurrentTemplate(), prompts());
}

void TForm1::SpeedButton5Click() {
    if (state_.Document.StepBack())
        ForgetHover();
}

void TForm1::SpeedButton6Click() {
    if (state_.Document.StepForward())
        ForgetHover();
}

void TForm1::SpeedButton11Click() {
    if (dialogs_)
        EditTemplateProperties(state_.Document, *dialogs_);
}

void TForm1::SpeedButton14Click() {
    const auto opener = env_.openDocument ? env_.openDocument : [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    if (const std::optional<QString> text = OpenHelp(env_.programPath, opener, prompts()))
        ShowHelpText(*text);
}

void TForm1::ShowHelpText(const QString& text) {
    if (!help_) {
        help_ = new HelpWindow(this);
        help_->move(geometry().center() - help_->rect().center());  // over the main window
    }
    help_->ShowText(HelpFileName(InterfaceLanguage()), text);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TForm1::SpeedButton15Click() { CheckTemplate(state_.Document.CurrentTemplate(), prompts()); }

// Table commands.

void TForm1::SpeedButton4Click() {
    if (dialogs_)
        CompileCommand(state_, prompts(), *dialogs_, QFileInfo(env_.programPath).absolutePath());
}

void TForm1::SpeedButton22Click() {
    if (!dialogs_)
        return;
    // Unsaved work is not dropped: the save-changes question comes first.
    const auto askSaveChanges = [this] { return AskSaveChanges(); };
    ImportLosses losses;
    if (!ImportCommand(state_, prompts(), *dialogs_, *layout_, askSaveChanges, &losses))
        return;
    SetImportLosses(losses);
    UpdateZoomButtons();
    ReleaseTools();
    ForgetHover();
    // Told once, over the imported template.
    if (!losses.empty())
        prompts().Information(ImportLossMessage(losses.lines));
}

// View.

void TForm1::SpeedButton12Click() {
    ZoomIn(state_.View);
    UpdateZoomButtons();
    redraw();
}

void TForm1::SpeedButton13Click() {
    ZoomOut(state_.View);
    UpdateZoomButtons();
    redraw();
}

void TForm1::SpeedButton16Click() {
    Pan(state_.View, PanDirection::Up);
    redraw();
}

void TForm1::SpeedButton17Click() {
    Pan(state_.View, PanDirection::Down);
    redraw();
}

void TForm1::SpeedButton18Click() {
    Pan(state_.View, PanDirection::Left);
    redraw();
}

void TForm1::SpeedButton19Click() {
    Pan(state_.View, PanDirection::Right);
    redraw();
}

void TForm1::SpeedButton20Click() {
    ReturnToOrigin(state_.View);
    redraw();
}

// The whole template.

void TForm1::SpeedButton23Click() {
    FitToWindow(state_.View, state_.Document.CurrentTemplate(), canvas_->size());
    UpdateZoomButtons();
    redraw();
}

void TForm1::SpeedButton24Click() {
    // The layout runs while the window handles its events: a second click
    // meanwhile starts nothing.
    if (tidyRunning_)
        return;
    tidyRunning_ = true;
    const bool changed =
        TidyLayoutCommand(state_.Document, prompts(), [this](const TRmg& t) { return TidyWithProgress(this, t); });
    tidyRunning_ = false;
    if (changed)
        ForgetHover();
}

void TForm1::SpeedButton25Click() { SavePictureCommand(state_.Document.CurrentTemplate(), prompts()); }
void TForm1::SpeedButton27Click() { ExportCommand(state_.Document.CurrentTemplate(), prompts(), ProgramFormats()); }

bool TForm1::FormKeyPress(const QString& typed) {
    if (typed.size() != 1)
        return false;
    const std::optional<PanDirection> d = PanKey(typed.at(0));
    if (!d)
        return false;
    switch (*d) {
    case PanDirection::Up:
        SpeedButton16Click();
        break;
    case PanDirection::Down:
        SpeedButton17Click();
        break;
    case PanDirection::Left:
        SpeedButton18Click();
        break;
    case PanDirection::Right:
        SpeedButton19Click();
        break;
    }
    return true;
}

void TForm1::FormMouseWheel(int delta) {
    // As a click on the zoom button would: nothing when it is disabled.
    Action(delta > 0 ? 12 : 13)->trigger();
}

// The tools and the canvas.

void TForm1::SpeedButton10Click() { ToolSwitched(state_); }

void TForm1::AfterCanvasEdit(bool changed, int X, int Y) {
    if (!changed)
        return;
    // What now stands under the mouse, with the panel to match.
    ForgetHover();
    Image1MouseMove(Qt::NoButton, Qt::NoModifier, X, Y);
}

void TForm1::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    if (!dialogs_ || !PressActs(button))
        return;
    // The object under the press point, as the movement there left it.
    Image1MouseMove(Qt::NoButton, shift, X, Y);
    const bool changed = CanvasPress(state_, button, ToolOfButton(ActiveTool()), *dialogs_, prompts(), X, Y);
    AfterCanvasEdit(changed, X, Y);
}

void TForm1::Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    if (!dialogs_ || !ReleaseActs(state_, button))
        return;
    Image1MouseMove(Qt::NoButton, shift, X, Y);
    const bool changed = CanvasRelease(state_, ToolOfButton(ActiveTool()), *dialogs_, prompts(), X, Y);
    AfterCanvasEdit(changed, X, Y);
}

// The hover panel.

void TForm1::Image1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int X, int Y) {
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

void TForm1::ShowHoverPanel(int X, int Y) {
    panel_->move(HoverPanelPosition(QPoint(X, Y), canvas_->size(), panel_->size()));
    panel_->raise();
    panel_->show();
}

void TForm1::ForgetHover() {
    state_.HoverObject = 0;
    panel_->hide();
}

QPoint TForm1::PanelToCanvas(int X, int Y) const {
    return zw::PanelToCanvas(QPoint(X, Y), panel_->pos(), canvas_->y());
}

void TForm1::Panel2MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y) {
    const QPoint p = PanelToCanvas(X, Y);
    Image1MouseMove(buttons, shift, p.x(), p.y());
}

void TForm1::Panel2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    canvas_->SetHeldButtons(canvas_->HeldButtons() | button);
    const QPoint p = PanelToCanvas(X, Y);
    Image1MouseDown(button, shift, p.x(), p.y());
}

// A drag that ends over the panel completes like one that ends on the canvas.
void TForm1::Panel2MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    canvas_->SetHeldButtons(canvas_->HeldButtons() & ~Qt::MouseButtons(button));
    const QPoint p = PanelToCanvas(X, Y);
    Image1MouseUp(button, shift, p.x(), p.y());
}

}  // namespace zw
