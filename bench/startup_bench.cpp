// Time from constructing the main window to its first paint, beside a
// minimal widget window's in the same run (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include "desktop/FileAssociation.h"
#include "editor/Canvas.h"
#include "editor/MainWindow.h"
#include "workflow/Prompts.h"

namespace {

// Times how long the editor's main window takes from construction to the first paint of its
// canvas, beside a plain maximised QWidget as a baseline. Both run offscreen unless
// QT_QPA_PLATFORM is set. SilentPrompts answers every question with No or nothing. PaintWatch,
// installed as an event filter, flags a Paint event, and WaitForPaint runs the event loop until it
// is set.
QApplication& App() {
    static int argc = 1;
    static char name[] = "zw_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created once and never deleted; the platform variable has to be set before this line, since
    // the platform is chosen when the application is constructed.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class SilentPrompts : public zw::Prompts {
public:
    void Information(const QString&) override {}
    void Error(const QString&) override {}
    Answer Confirm(const QString&) override { return Answer::No; }
    Answer ConfirmWithCancel(const QString&) override { return Answer::No; }
    QString OpenFileName(const QString&) override { return {}; }
    zw::SaveChoice SaveFileName(const QString&, ReplaceQuestion) override { return {}; }
};

// Set when the watched widget has painted.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted = true;
        // Returning false lets the paint reach the widget.
        return false;
    }
};

void WaitForPaint(PaintWatch& watch) {
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_StartupToFirstPaint_MainWindow(benchmark::State& state) {
    App();
    SilentPrompts prompts;
    zw::InMemoryFileAssociation association;
    for (auto _ : state) {
        PaintWatch watch;
        zw::MainWindowEnvironment env;
        env.prompts = &prompts;
        env.association = &association;
        env.programPath = QStringLiteral("/usr/bin/zonewright");
        zw::MainWindow window(env);
        // The filter is on the canvas, so the time ends when the canvas paints, not just the
        // window frame.
        window.CanvasWidget()->installEventFilter(&watch);
        window.show();
        WaitForPaint(watch);
    }
}
BENCHMARK(BM_StartupToFirstPaint_MainWindow)->Unit(benchmark::kMillisecond);

void BM_StartupToFirstPaint_MinimalWidget(benchmark::State& state) {
    App();
    for (auto _ : state) {
        PaintWatch watch;
        QWidget window;
        window.setWindowState(Qt::WindowMaximized);
        window.installEventFilter(&watch);
        window.show();
        WaitForPaint(watch);
    }
}
BENCHMARK(BM_StartupToFirstPaint_MinimalWidget)->Unit(benchmark::kMillisecond);

}  // namespace
