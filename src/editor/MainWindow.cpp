#include "editor/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QWheelEvent>

#include "desktop/FileAssociation.h"
#include "editor/ActionList.h"
#include "editor/Canvas.h"
#include "editor/CanvasMouse.h"
#include "editor/Glyphs.h"
#include "editor/HoverPanel.h"
#include "editor/ProblemsPanel.h"
#include "editor/Toolbar.h"
#include "render/Renderer.h"
#include "table/Layout.h"
#include "workflow/Prompts.h"
#include "workflow/ViewCommands.h"

namespace zw {

QString CaptionFor(const TRmg& t) {
    return QCoreApplication::translate("MainWindow", kApplicationTitle) + QStringLiteral(" - ") +
           QString::fromStdString(t.Name);
}

MainWindow::MainWindow(MainWindowEnvironment env, QWidget* parent)
    : QMainWindow(parent), env_(std::move(env)), layout_(std::make_unique<GraphLayout>()) {
    Q_ASSERT(env_.prompts);
    setObjectName(QStringLiteral("TForm1"));
    resize(849, 579);
    setMinimumSize(397, 300);

    CreateActions();
    std::vector<QAction*> inOrder;
    for (const ActionSpec& spec : ToolbarActions())
        inOrder.push_back(actions_.at(spec.id));
    toolbar_ = new Toolbar(ToolbarActions(), inOrder, this);
    // The toolbar spans the window above everything else, as it always has;
    // the canvas takes the rest.
    setMenuWidget(toolbar_);
    canvas_ = new Canvas(this);
    setCentralWidget(canvas_);
    panel_ = new HoverPanel(this);
    panel_->raise();
    CreateProblemsPanel();

    canvas_->SetHandlers({
        {
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { CanvasMouseDown(b, m, x, y); },
            [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) { CanvasMouseMove(b, m, x, y); },
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { CanvasMouseUp(b, m, x, y); },
        },
        [this](QSize size, qreal ratio) {
            return RenderTemplate(&state_.Document.CurrentTemplate(), state_.View, size, ratio, highlight_);
        },
    });
    panel_->SetHandlers({
        [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { HoverPanelMouseDown(b, m, x, y); },
        [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) { HoverPanelMouseMove(b, m, x, y); },
        [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { HoverPanelMouseUp(b, m, x, y); },
    });
    // Typed characters reach the window before any of its controls, and so
    // do the shortcuts of the actions.
    qApp->installEventFilter(this);

    // The creation handler proper.
    redraw();
    state_.Document.SetChangedHandler([this] { DocumentChanged(); });
    state_.Document.Replace(DefaultTemplate);
    setWindowState(windowState() | Qt::WindowMaximized);
    RegisterFileAssociation();
    // An empty first argument names no project (and must not open the
    // file dialog before the window is even shown).
    if (!env_.arguments.isEmpty() && !env_.arguments.first().isEmpty()) {
        state_.StartupFile = env_.arguments.first();
        OpenProject();
    }
    // The application title. Set as the application's name, not as a
    // separate display name: window systems append a display name to every
    // window caption, and the caption is the template's alone.
    QCoreApplication::setApplicationName(QCoreApplication::translate("MainWindow", kApplicationTitle));
}

MainWindow::~MainWindow() {
    // The dock is hidden as the window goes; its toggle may be gone by then.
    problems_->disconnect(this);
}

void MainWindow::CreateActions() {
    tools_ = new QActionGroup(this);
    // One group in which all may be up: pressing a tool raises the others,
    // pressing the tool that is down raises it.
    tools_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const ActionSpec& spec : ToolbarActions()) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(spec.objectName) + QStringLiteral("Action"));
        const QString hint = QCoreApplication::translate("Actions", spec.hint);
        a->setText(QString(hint).replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setIcon(ButtonGlyph(spec.glyph));
        QList<QKeySequence> keys;
        for (QKeyCombination k : spec.keys)
            if (k.key() != Qt::Key_unknown)
                keys << QKeySequence(k);
        a->setShortcuts(keys);
        // The hint names the first shortcut as the platform writes it.
        a->setToolTip(keys.isEmpty()
                          ? hint
                          : QStringLiteral("%1 (%2)").arg(hint, keys.first().toString(QKeySequence::NativeText)));
        a->setShortcutContext(Qt::WindowShortcut);
        if (spec.kind == ActionKind::Tool) {
            a->setCheckable(true);
            tools_->addAction(a);
        }
        if (spec.kind == ActionKind::Toggle)
            a->setCheckable(true);
        if (spec.waitsForMouse)
            waitForMouse_.insert(a);
        spec.slot(*a, *this);
        addAction(a);
        actions_[spec.id] = a;
    }
    UpdateCommandStates();
}

void MainWindow::RegisterFileAssociation() {
    if (!env_.association)
        return;
    // A failed registration is reported, and the start goes on: the project
    // named on the command line is still opened.
    if (const Result<> registered = env_.association->Register(env_.programPath); !registered)
        env_.prompts->Error(QString::fromStdString(registered.error()));
}

QAction* MainWindow::Action(CommandId id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QToolButton* MainWindow::Button(CommandId id) const { return toolbar_->Button(id); }

EditTool MainWindow::ActiveTool() const {
    const QAction* down = tools_->checkedAction();
    for (const ActionSpec& spec : ToolbarActions())
        if (spec.kind == ActionKind::Tool && Action(spec.id) == down)
            return spec.tool;
    return EditTool::None;
}

void MainWindow::ReleaseTools() {
    for (QAction* a : tools_->actions())
        a->setChecked(false);
}

void MainWindow::redraw() { canvas_->Invalidate(); }

void MainWindow::UpdateCaption() { setWindowTitle(CaptionFor(state_.Document.CurrentTemplate())); }

void MainWindow::UpdateCommandStates() {
    for (const ActionSpec& spec : ToolbarActions()) {
        QAction* a = Action(spec.id);
        if (spec.enabled)
            a->setEnabled(spec.enabled(*this));
        if (spec.checked)
            a->setChecked(spec.checked(*this));
    }
}

void MainWindow::DocumentChanged() {
    UpdateCaption();
    UpdateCommandStates();
    ClearHighlight();
    RefreshProblems();
    redraw();
}

bool MainWindow::MouseHeldOnCanvas() const { return canvas_->HeldButtons() != Qt::NoButton; }

bool MainWindow::event(QEvent* event) {
    // A modal window opened (by a canvas press, for one): the release of
    // the button goes to it, so no press on the canvas is under way any more.
    if (event->type() == QEvent::WindowBlocked) {
        canvas_->SetHeldButtons(Qt::NoButton);
        PressInterrupted(state_);
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // While a drag is under way on the canvas, the shortcuts that would
        // replace or write the document wait; zooming goes on.
        if (waitForMouse_.count(watched) && MouseHeldOnCanvas())
            return true;
    } else if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && isEnabled()) {
            auto* key = static_cast<QKeyEvent*>(event);
            const auto chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
            if (!(key->modifiers() & chord) && key->text().size() == 1) {
                // A pan key is used up here; nothing else on the window
                // takes typed letters.
                if (KeyTyped(key->text()))
                    return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!AskSaveChanges())
        event->ignore();
    else
        event->accept();
}

void MainWindow::wheelEvent(QWheelEvent* event) {
    // Only a turn of the wheel zooms: a sideways scroll, and the notices
    // that open and close a touchpad gesture, carry no vertical turn.
    const QPoint delta = event->angleDelta();
    if (delta.y() != 0 || (delta.x() == 0 && event->phase() == Qt::NoScrollPhase))
        WheelTurned(delta.y());
    event->ignore();  // not marked as handled
}

}  // namespace zw
