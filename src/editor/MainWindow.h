// The main window (objectName "TForm1"). The toolbar's commands as actions,
// the toolbar above the canvas, the canvas as the central widget and the
// hover panel floating over it; the document and canvas state in one
// EditorState.
// The handlers of the actions, the canvas and the panel are thin calls into
// the command modules (ProjectCommands, ViewCommands, TableCommands,
// HoverCommands, CanvasMouse); the window then brings its widgets in line.
#pragma once

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "editor/ActionList.h"
#include "render/Highlight.h"
#include "render/HoverContent.h"
#include "table/ImportLosses.h"
#include "workflow/EditorState.h"

class QAction;
class QActionGroup;
class QTimer;
class QToolButton;

namespace zw {

class Canvas;
class DialogHost;
class FileAssociation;
class GraphLayout;
class HelpWindow;
class HoverPanel;
class ProblemsPanel;
class Prompts;
struct Finding;
class Toolbar;

inline constexpr const char* kApplicationTitle = QT_TRANSLATE_NOOP("MainWindow", "Зоноплан");

// What the window needs from outside; the program passes the real ones,
// tests their own.
struct MainWindowEnvironment {
    Prompts* prompts = nullptr;              // message boxes and file dialogs; required
    FileAssociation* association = nullptr;  // written at start; none: skipped
    // The desktop's opener for the help file; false when it reports that it
    // could not open it. None: QDesktopServices.
    std::function<bool(const QString&)> openDocument;
    QString programPath;    // full path of the running program
    QStringList arguments;  // command line without the program
};

// "Зоноплан - " + name.
QString CaptionFor(const TRmg& t);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The creation handler: paints the canvas, starts from the default
    // template, maximises, registers the file association and opens the
    // project named by the first argument.
    explicit MainWindow(MainWindowEnvironment env, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The dialogs are created after the main window.
    void SetDialogHost(DialogHost* host) { dialogs_ = host; }
    DialogHost* Dialogs() const { return dialogs_; }
    Prompts& prompts() const { return *env_.prompts; }

    EditorState& State() { return state_; }
    const EditorState& State() const { return state_; }
    TemplateDocument& Document() { return state_.Document; }
    const TemplateDocument& Document() const { return state_.Document; }
    // The action of a command, and the toolbar button showing it.
    QAction* Action(CommandId id) const;
    QToolButton* Button(CommandId id) const;
    Toolbar* CommandBar() const { return toolbar_; }         // "Panel1"
    Canvas* CanvasWidget() const { return canvas_; }         // "Image1"
    HoverPanel* HoverPanelWidget() const { return panel_; }  // "Panel2"
    // The help file shown by the editor itself, when the desktop could not
    // open it; null until then.
    HelpWindow* Help() const { return help_; }
    const HoverPanelContent& PanelContent() const { return panelContent_; }
    // The problems and balance dock (hidden until its toggle is pressed),
    // and what the canvas marks for a moment after a finding was chosen.
    ProblemsPanel* Problems() const { return problems_; }
    const Highlight& CanvasHighlight() const { return highlight_; }
    // The canvas tool whose button is down; None when none is.
    EditTool ActiveTool() const;

    // Repaints the canvas from the document and the view (drawn once before
    // the canvas is next shown).
    void redraw();
    void UpdateCaption();
    // Every command's enabled and checked state from its predicates in the
    // action list; after every change of the document, the view or a panel.
    void UpdateCommandStates();
    // After the document was replaced or changed under the mouse: the
    // hover no longer names an object that may be gone.
    void ForgetHover();
    // The save-changes question while the template counts as changed.
    // True when the calling command may go on (nothing to save, No, or Yes
    // and the save wrote the file); false on Cancel or a save that wrote
    // nothing.
    bool AskSaveChanges();

public slots:
    // The commands' handlers (ActionList.cpp).
    // Project commands.
    void NewTemplate();
    void OpenProject();
    bool SaveProject();  // true when a file was written
    // Table commands.
    void CompileProject();
    void ImportTemplate();
    // History.
    void Undo();
    void Redo();
    // Template properties, help, check.
    void EditTemplateProperties();
    void ShowHelp();
    void CheckTemplate();
    // View.
    void ZoomIn();
    void ZoomOut();
    void ScrollUp();
    void ScrollDown();
    void ScrollLeft();
    void ScrollRight();
    void ReturnToOrigin();
    // One of the five tools went down or up.
    void ToolSwitched();
    // The whole template: fit to the window, tidy layout, save the picture.
    void FitToWindow();
    void TidyLayout();
    void SavePicture();
    // Writes the template in a format of the registry.
    void ExportTemplate();
    // Shows or hides the problems panel.
    void ToggleProblems();

public:
    // Canvas mouse (X, Y in canvas pixels).
    void CanvasMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void CanvasMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    void CanvasMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // The hover panel's mouse, in the panel's own pixels.
    void HoverPanelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    void HoverPanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void HoverPanelMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ShowHoverPanel(int X, int Y);

    // Window events.
    // True when the character was one of the pan keys.
    bool KeyTyped(const QString& typed);
    void WheelTurned(int delta);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void CreateActions();
    void RegisterFileAssociation();
    // The document told of a change: caption, step actions and picture.
    void DocumentChanged();
    // Raises all five tools without running their handler.
    void ReleaseTools();
    bool MouseHeldOnCanvas() const;
    QPoint PanelToCanvas(int X, int Y) const;
    // After a tool press or release: the picture and the hover.
    void AfterCanvasEdit(bool changed, int X, int Y);
    void ShowHelpText(const QString& text);
    // The problems panel (WindowProblems.cpp): built hidden; analysed after
    // every change while shown, and when it is shown again.
    void CreateProblemsPanel();
    void RefreshProblems();
    void ShowFinding(const Finding& f);
    void ClearHighlight();
    // What an import reported it could not keep, for the template it made;
    // forgotten when the document is replaced otherwise.
    void SetImportLosses(ImportLosses losses);

    MainWindowEnvironment env_;
    DialogHost* dialogs_ = nullptr;
    EditorState state_;
    HoverPanelContent panelContent_;
    std::map<CommandId, QAction*> actions_;
    QActionGroup* tools_ = nullptr;
    // Actions whose shortcut waits while a mouse button is held on the canvas.
    std::set<const QObject*> waitForMouse_;
    Toolbar* toolbar_ = nullptr;
    Canvas* canvas_ = nullptr;
    HoverPanel* panel_ = nullptr;
    HelpWindow* help_ = nullptr;
    ProblemsPanel* problems_ = nullptr;
    bool problemsStale_ = true;
    bool problemsSized_ = false;  // given its first width when first shown
    bool tidyRunning_ = false;    // the tidy layout is being worked out
    ImportLosses importLosses_;
    Highlight highlight_;
    QTimer* highlightTimer_ = nullptr;
    // The automatic layout of imports: one for the whole run, so its
    // generator carries on from one import to the next.
    std::unique_ptr<GraphLayout> layout_;
};

}  // namespace zw
