// Zoom and pan by buttons, keys, shortcuts and the wheel.
#include <QDialog>
#include <QKeyEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <limits>

#include "GuiSupport.h"
#include "editor/Canvas.h"

using namespace zw::test;
using Answer = zw::Prompts::Answer;

namespace {

// Sends a key press whose key code is 0 and which carries only text. The handling under test must
// therefore go by the typed character; no release is sent.
void Type(QWidget* target, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, 0, mods, text);
    QApplication::sendEvent(target, &press);
}

// Builds a wheel event at (50, 50) in the target with angle delta (sideways, delta) and no pixel
// delta. The phase lets a test imitate the notices of a touchpad gesture.
void Wheel(QWidget* target, int delta, int sideways = 0, Qt::ScrollPhase phase = Qt::NoScrollPhase) {
    const QPointF pos(50, 50);
    QWheelEvent e(pos, target->mapToGlobal(pos), QPoint(), QPoint(sideways, delta), Qt::NoButton, Qt::NoModifier, phase,
                  false);
    // As from the platform, so that it travels up to the window (sendEvent
    // would clear the flag).
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(target, &e);
}

}  // namespace

// Level 0 is the closest zoom and 5 the farthest. A new window starts at level 2, so two ZoomIn
// clicks reach 0 and disable ZoomIn. One ZoomOut click gives 1, and four more give 5, where
// ZoomOut is disabled.
TEST(ViewCommands, ZoomButtonsFollowTheLevel) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.Button(zw::CommandId::ZoomIn)->click();
    w.Button(zw::CommandId::ZoomIn)->click();
    EXPECT_EQ(w.State().View.ZoomLevel, 0);
    EXPECT_FALSE(w.Button(zw::CommandId::ZoomIn)->isEnabled());
    EXPECT_TRUE(w.Button(zw::CommandId::ZoomOut)->isEnabled());
    w.Button(zw::CommandId::ZoomOut)->click();
    EXPECT_TRUE(w.Button(zw::CommandId::ZoomIn)->isEnabled());
    for (int i = 0; i < 4; ++i)
        w.Button(zw::CommandId::ZoomOut)->click();
    EXPECT_EQ(w.State().View.ZoomLevel, 5);
    EXPECT_FALSE(w.Button(zw::CommandId::ZoomOut)->isEnabled());
}

// Panning right changes the canvas picture, and panning back left restores it pixel for pixel. The
// picture is drawn at the widget's size in device-independent pixels.
TEST(ViewCommands, RedrawFollowsZoomAndPan) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.show();
    const QImage before = w.CanvasWidget()->Picture();
    w.Button(zw::CommandId::ScrollRight)->click();
    EXPECT_NE(w.CanvasWidget()->Picture(), before);
    w.Button(zw::CommandId::ScrollLeft)->click();
    EXPECT_EQ(w.CanvasWidget()->Picture(), before);
    EXPECT_EQ(w.CanvasWidget()->Picture().deviceIndependentSize().toSize(), w.CanvasWidget()->size());
}

// At zoom 1, a thousand steps right and one step left give X 999. Two steps up and one down give Y
// -1, so up lowers Y. ReturnToOrigin sets both to 0 and keeps zoom 1; ViewState{1, 0, 0} is zoom,
// X, Y.
TEST(ViewCommands, PanButtonsAndOrigin) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.Button(zw::CommandId::ZoomIn)->click();
    for (int i = 0; i < 1000; ++i)
        w.Button(zw::CommandId::ScrollRight)->click();
    w.Button(zw::CommandId::ScrollUp)->click();
    w.Button(zw::CommandId::ScrollUp)->click();
    w.Button(zw::CommandId::ScrollDown)->click();
    w.Button(zw::CommandId::ScrollLeft)->click();
    EXPECT_EQ(w.State().View.ViewOriginX, 999);
    EXPECT_EQ(w.State().View.ViewOriginY, -1);
    w.Button(zw::CommandId::ReturnToOrigin)->click();
    EXPECT_EQ(w.State().View, (zw::ViewState{1, 0, 0})) << "the origin keeps the zoom";
}

// The origins are set straight to the int32 limits. One more step outward would overflow, so the
// step is dropped and the value stays; a step back inward moves by one. The grab then draws the
// canvas at that edge.
TEST(ViewCommands, PanningStopsAtTheEndsOfTheGrid) {
    Harness h;
    zw::MainWindow& w = h.Start();
    const int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
    w.State().View.ViewOriginX = max;
    w.State().View.ViewOriginY = min;
    w.Button(zw::CommandId::ScrollRight)->click();
    w.Button(zw::CommandId::ScrollUp)->click();
    EXPECT_EQ(w.State().View.ViewOriginX, max);
    EXPECT_EQ(w.State().View.ViewOriginY, min);
    w.Button(zw::CommandId::ScrollLeft)->click();
    w.Button(zw::CommandId::ScrollDown)->click();
    EXPECT_EQ(w.State().View.ViewOriginX, max - 1);
    EXPECT_EQ(w.State().View.ViewOriginY, min + 1);
    w.CanvasWidget()->grab();  // draws at the far edge of the grid
}

// Each key is typed to the window, the canvas and a toolbar button, and all three must pan the
// same way. Lower and upper case w, a, s and d, and the Russian letters on the same keys, pan one
// step; q and 1 do nothing.
TEST(ViewCommands, TypedKeysPanInEitherLayoutAndCase) {
    struct Case {
        const char* typed;
        int dx, dy;
    };
    const Case cases[] = {
        {"w", 0, -1}, {"W", 0, -1}, {"ц", 0, -1}, {"Ц", 0, -1}, {"s", 0, 1},  {"S", 0, 1},
        {"ы", 0, 1},  {"Ы", 0, 1},  {"a", -1, 0}, {"A", -1, 0}, {"ф", -1, 0}, {"Ф", -1, 0},
        {"d", 1, 0},  {"D", 1, 0},  {"в", 1, 0},  {"В", 1, 0},  {"q", 0, 0},  {"1", 0, 0},
    };
    Harness h;
    zw::MainWindow& w = h.Start();
    w.show();
    for (const Case& c : cases) {
        for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.CanvasWidget()),
                                static_cast<QWidget*>(w.Button(zw::CommandId::SaveProject))}) {
            // Measured as the change from the state just before each key, so the checks hold
            // whatever the earlier keys did.
            const zw::ViewState before = w.State().View;
            Type(target, QString::fromUtf8(c.typed));
            EXPECT_EQ(w.State().View.ViewOriginX - before.ViewOriginX, c.dx) << c.typed;
            EXPECT_EQ(w.State().View.ViewOriginY - before.ViewOriginY, c.dy) << c.typed;
        }
    }
}

TEST(ViewCommands, CtrlSSavesAndDoesNotPan) {
    Harness h;
    zw::MainWindow& w = h.Start();
    // Shown and active, so that the key click is routed to the window's shortcuts.
    ShowActive(w);
    QTemporaryDir dir;
    // The save prompt returns a path without an extension. The test expects exactly one save
    // filter to be asked for and the file to appear with .tpz added.
    h.prompts.files = {QDir(dir.path()).filePath("by-key")};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(h.prompts.saveFilters.size(), 1);
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("by-key.tpz")));
    EXPECT_EQ(w.State().View, zw::ViewState{});
    // Alt+S, like Ctrl+S, must not be taken as the pan key s.
    Type(&w, QStringLiteral("s"), Qt::AltModifier);
    EXPECT_EQ(w.State().View, zw::ViewState{});
}

// Ctrl+Z with nothing to undo leaves the title alone. After the rename, Ctrl+Z brings back
// "Unnamed template" and Ctrl+Y restores "Renamed". Ctrl+Z followed by Ctrl+Shift+Z ends at
// "Renamed" again, so Ctrl+Shift+Z also redoes.
TEST(ViewCommands, ShortcutsRunOnlyEnabledCommands) {
    Harness h;
    FakeDialogs dialogs;
    zw::MainWindow& w = h.Start();
    w.SetDialogHost(&dialogs);
    ShowActive(w);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);  // disabled: nothing
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
    dialogs.editTemplate = Rename("Renamed");
    w.Button(zw::CommandId::TemplateProperties)->click();
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.windowTitle(), Caption("Renamed"));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.windowTitle(), Caption("Renamed"));

    // Ctrl+Minus moves from the starting level 2 to 3. Five Ctrl+Plus presses reach 0 after three,
    // and the last two change nothing.
    QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(w.State().View.ZoomLevel, 3);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w.State().View.ZoomLevel, 0);

    // With No scripted as the answer to its question, Ctrl+N still brings a new unnamed template
    // and resets the zoom to the starting level 2.
    h.prompts.answers = {Answer::No};
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
    EXPECT_EQ(w.State().View.ZoomLevel, 2);
}

// While the left button is held on the canvas, Ctrl+Z, Ctrl+N and Ctrl+O do nothing: the title
// stays, no question is asked and no open prompt appears. After the release, Ctrl+Z undoes the
// rename.
TEST(ViewCommands, NoShortcutReplacesTheDocumentDuringADrag) {
    Harness h;
    FakeDialogs dialogs;
    zw::MainWindow& w = h.Start();
    w.SetDialogHost(&dialogs);
    ShowActive(w);
    dialogs.editTemplate = Rename("Renamed");
    w.Button(zw::CommandId::TemplateProperties)->click();
    QTest::mousePress(w.CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(w.windowTitle(), Caption("Renamed"));
    EXPECT_TRUE(h.prompts.questions.isEmpty());
    EXPECT_TRUE(h.prompts.openFilters.isEmpty());
    QTest::mouseRelease(w.CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
}

// A press that opens a modal window never gets its release: the release
// goes to the modal window. The shortcuts must work again once it is closed.
TEST(ViewCommands, ShortcutsWorkAfterACanvasPressOpenedADialog) {
    // A real modal dialog that a zero-delay timer accepts as soon as its event loop runs.
    // Returning true lets the zone tool keep the zone it placed.
    struct ModalZoneDialog : FakeDialogs {
        bool EditZone(zw::TZone&) override {
            QDialog dialog;
            QTimer::singleShot(0, &dialog, &QDialog::accept);
            return dialog.exec() == QDialog::Accepted;
        }
    } dialogs;
    Harness h;
    zw::MainWindow& w = h.Start();
    w.SetDialogHost(&dialogs);
    ShowActive(w);
    w.Button(zw::CommandId::ZoneTool)->click();
    // The press with the zone tool has placed one zone, through the dialog, by the time mousePress
    // returns.
    QTest::mousePress(w.CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_EQ(w.Document().CurrentTemplate().Zones.size(), 1u);
    // Activates the window again after the modal dialog has closed, so the key click reaches its
    // shortcuts.
    ShowActive(w);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(w.Document().CurrentTemplate().Zones.empty()) << "Ctrl+Z steps back";
}

// Each wheel event moves one level whatever its size. 720 goes from 2 to 1, and the two turns of
// 120 stop at 0. A zero delta gives 1, and -120 over a toolbar button gives 2. Five more negative
// turns are held at 5.
TEST(ViewCommands, WheelZoomsOneStepPerEvent) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.show();
    Wheel(w.CanvasWidget(), 720);
    EXPECT_EQ(w.State().View.ZoomLevel, 1);
    Wheel(w.CanvasWidget(), 120);
    Wheel(w.CanvasWidget(), 120);
    EXPECT_EQ(w.State().View.ZoomLevel, 0) << "nothing beyond level 0";
    Wheel(w.CanvasWidget(), 0);
    EXPECT_EQ(w.State().View.ZoomLevel, 1) << "delta 0 zooms out";
    Wheel(w.Button(zw::CommandId::SaveProject), -120);
    EXPECT_EQ(w.State().View.ZoomLevel, 2) << "anywhere over the window";
    for (int i = 0; i < 5; ++i)
        Wheel(w.CanvasWidget(), -120);
    EXPECT_EQ(w.State().View.ZoomLevel, 5);
}

// Sideways scrolling and the start and end notices of a touchpad gesture
// carry no turn of the wheel.
TEST(ViewCommands, OnlyTheWheelTurningZooms) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.show();
    Wheel(w.CanvasWidget(), 0, 120);
    Wheel(w.CanvasWidget(), 0, -120);
    Wheel(w.CanvasWidget(), 0, 0, Qt::ScrollBegin);
    Wheel(w.CanvasWidget(), 0, 0, Qt::ScrollEnd);
    EXPECT_EQ(w.State().View.ZoomLevel, 2);
    Wheel(w.CanvasWidget(), 120, 0, Qt::ScrollUpdate);
    EXPECT_EQ(w.State().View.ZoomLevel, 1) << "a turn within a gesture zooms";
}

// The normal window state lets the resize take effect, and processEvents runs the resize and the
// redraw. The canvas must then be drawn at its new size and be 26 pixels shorter than the window.
TEST(ViewCommands, ResizeRedrawsAtTheNewSize) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.setWindowState(Qt::WindowNoState);
    w.show();
    w.resize(500, 400);
    QApplication::processEvents();
    EXPECT_EQ(w.CanvasWidget()->Picture().deviceIndependentSize().toSize(), w.CanvasWidget()->size());
    EXPECT_EQ(w.CanvasWidget()->height(), w.height() - 26);
}
