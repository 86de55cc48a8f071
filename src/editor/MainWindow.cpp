#include "editor/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "dialogs/Prompts.h"
#include "editor/Canvas.h"
#include "editor/FileAssociation.h"
#include "editor/HoverPanel.h"
#include "editor/Toolbar.h"
#include "editor/render/Renderer.h"
#include "model/History.h"
#include "table/Layout.h"

namespace zw {

QString CaptionFor(const TRmg& t) {
    return QString::fromUtf8(kApplicationTitle) + QStringLiteral(" - ") + QString::fromStdString(t.Name);
}

TForm1::TForm1(MainWindowEnvironment env, QWidget* parent) : QWidget(parent), env_(std::move(env)), layout_(std::make_unique<GraphLayout>()) {
    Q_ASSERT(env_.prompts);
    setObjectName(QStringLiteral("TForm1"));
    resize(849, 579);
    setMinimumSize(397, 300);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new Toolbar(this);
    canvas_ = new Canvas(this);
    layout->addWidget(toolbar_);
    layout->addWidget(canvas_, 1);
    panel_ = new HoverPanel(this);
    panel_->raise();

    connect(toolbar_, &Toolbar::CommandClicked, this, &TForm1::RunCommand);
    connect(toolbar_, &Toolbar::ToolClicked, this, [this](int) { SpeedButton10Click(); });
    canvas_->SetHandlers({
        {
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { Image1MouseDown(b, m, x, y); },
            [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) { Image1MouseMove(b, m, x, y); },
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { Image1MouseUp(b, m, x, y); },
        },
        [this](QSize size, qreal ratio) {
            return RenderTemplate(&state_.CurrentTemplate, state_.View, size, ratio);
        },
    });
    panel_->SetHandlers({
        [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { Panel2MouseDown(b, m, x, y); },
        [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) { Panel2MouseMove(b, m, x, y); },
        [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { Panel2MouseUp(b, m, x, y); },
    });
    CreateShortcuts();
    // Typed characters reach the window before any of its controls.
    qApp->installEventFilter(this);

    // The creation handler proper.
    redraw();
    CopyTemplate(DefaultTemplate, state_.CurrentTemplate);
    UpdateCaption();
    setWindowState(windowState() | Qt::WindowMaximized);
    RegisterFileAssociation();
    // An empty first argument names no project (and must not open the
    // file dialog before the window is even shown).
    if (!env_.arguments.isEmpty() && !env_.arguments.first().isEmpty()) {
        state_.StartupFile = env_.arguments.first();
        SpeedButton2Click();
    }
    // The application title. Set as the application's name, not as a
    // separate display name: window systems append a display name to every
    // window caption, and the caption is the template's alone.
    QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
}

TForm1::~TForm1() = default;

void TForm1::RegisterFileAssociation() {
    if (!env_.association)
        return;
    QString error;
    // A failed registration is reported, and the start goes on: the project
    // named on the command line is still opened.
    if (!env_.association->Register(env_.programPath, error))
        env_.prompts->Error(error);
}

QToolButton* TForm1::Button(int number) const { return toolbar_->Button(number); }

int TForm1::ActiveTool() const { return toolbar_->ActiveTool(); }

void TForm1::UpdateCaption() { setWindowTitle(CaptionFor(state_.CurrentTemplate)); }

void TForm1::UpdateHistoryButtons() {
    Button(5)->setEnabled(state_.History.CanStepBack());
    Button(6)->setEnabled(state_.History.CanStepForward());
}

void TForm1::UpdateZoomButtons() {
    Button(12)->setEnabled(state_.View.ZoomLevel > 0);
    Button(13)->setEnabled(state_.View.ZoomLevel < 5);
}

void TForm1::RunCommand(int number) {
    switch (number) {
    case 1: SpeedButton1Click(); break;
    case 2: SpeedButton2Click(); break;
    case 3: SpeedButton3Click(); break;
    case 4: SpeedButton4Click(); break;
    case 5: SpeedButton5Click(); break;
    case 6: SpeedButton6Click(); break;
    case 11: SpeedButton11Click(); break;
    case 12: SpeedButton12Click(); break;
    case 13: SpeedButton13Click(); break;
    case 14: SpeedButton14Click(); break;
    case 15: SpeedButton15Click(); break;
    case 16: SpeedButton16Click(); break;
    case 17: SpeedButton17Click(); break;
    case 18: SpeedButton18Click(); break;
    case 19: SpeedButton19Click(); break;
    case 20: SpeedButton20Click(); break;
    case 22: SpeedButton22Click(); break;
    default: break;
    }
}

bool TForm1::MouseHeldOnCanvas() const { return canvas_->HeldButtons() != Qt::NoButton; }

void TForm1::CreateShortcuts() {
    struct Binding {
        QKeySequence keys;
        int button;
        bool needsFreeMouse;  // never while a drag is under way on the canvas
    };
    const Binding bindings[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), 1, true},
        {QKeySequence(Qt::CTRL | Qt::Key_O), 2, true},
        {QKeySequence(Qt::CTRL | Qt::Key_S), 3, true},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), 5, true},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), 6, true},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 6, true},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 12, false},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 12, false},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 13, false},
    };
    for (const Binding& b : bindings) {
        auto* s = new QShortcut(b.keys, this);
        s->setContext(Qt::WindowShortcut);
        const int number = b.button;
        const bool needsFreeMouse = b.needsFreeMouse;
        connect(s, &QShortcut::activated, this, [this, number, needsFreeMouse] {
            if (!Button(number)->isEnabled())
                return;
            if (needsFreeMouse && MouseHeldOnCanvas())
                return;
            RunCommand(number);
        });
    }
}

bool TForm1::event(QEvent* event) {
    // A modal window opened (by a canvas press, for one): the release of
    // the button goes to it, so no press on the canvas is under way any more.
    if (event->type() == QEvent::WindowBlocked) {
        canvas_->SetHeldButtons(Qt::NoButton);
        leftPressSeen_ = false;
    }
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && isEnabled()) {
            auto* key = static_cast<QKeyEvent*>(event);
            const auto chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
            if (!(key->modifiers() & chord) && key->text().size() == 1) {
                // A pan key is used up here; nothing else on the window
                // takes typed letters.
                if (FormKeyPress(key->text()))
                    return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!AskSaveChanges())
        event->ignore();
    else
        event->accept();
}

void TForm1::wheelEvent(QWheelEvent* event) {
    // Only a turn of the wheel zooms: a sideways scroll, and the notices
    // that open and close a touchpad gesture, carry no vertical turn.
    const QPoint delta = event->angleDelta();
    if (delta.y() != 0 || (delta.x() == 0 && event->phase() == Qt::NoScrollPhase))
        FormMouseWheel(delta.y());
    event->ignore();  // not marked as handled
}

}  // namespace zw
