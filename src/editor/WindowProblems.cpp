// The main window's problems panel: the dock and its toggle, the analysis
// that fills it, and a finding brought into view on the canvas.
#include <algorithm>

#include <QAction>
#include <QTimer>

#include "analysis/Analyse.h"
#include "editor/Canvas.h"
#include "editor/MainWindow.h"
#include "editor/ProblemsCommands.h"
#include "editor/ProblemsPanel.h"

namespace zw {

void MainWindow::CreateProblemsPanel() {
    problems_ = new ProblemsPanel(this);
    problems_->hide();
    addDockWidget(Qt::RightDockWidgetArea, problems_);
    problems_->SetActivateHandler([this](const Finding& f) { ShowFinding(f); });
    // The toggle follows the dock, also when the dock's own close button
    // hides it; a shown dock catches up with the changes it missed.
    connect(problems_, &QDockWidget::visibilityChanged, this, [this] {
        UpdateCommandStates();
        if (!problems_->isHidden() && problemsStale_)
            RefreshProblems();
    });

    highlightTimer_ = new QTimer(this);
    highlightTimer_->setSingleShot(true);
    highlightTimer_->setInterval(kHighlightMilliseconds);
    connect(highlightTimer_, &QTimer::timeout, this, [this] { ClearHighlight(); });
}

void MainWindow::ToggleProblems() {
    const bool show = Action(CommandId::ProblemsPanel)->isChecked();
    problems_->setVisible(show);
    if (show && !problemsSized_) {
        // Wide enough for a message of average length; the user may drag
        // the edge, and the width stays for the rest of the run.
        const int wanted = std::max(48 * fontMetrics().averageCharWidth(), width() / 3);
        resizeDocks({problems_}, {std::min(wanted, width() / 2)}, Qt::Horizontal);
        problemsSized_ = true;
    }
    if (show && problemsStale_)
        RefreshProblems();
}

void MainWindow::RefreshProblems() {
    // The analysis runs after every change, so it is spared while nobody
    // looks at its result.
    if (problems_->isHidden()) {
        problemsStale_ = true;
        return;
    }
    AnalysisOptions options;
    options.importLosses = importLosses_;
    problems_->ShowAnalysis(AnalyseTemplate(state_.Document.CurrentTemplate(), options));
    problemsStale_ = false;
}

void MainWindow::SetImportLosses(ImportLosses losses) {
    importLosses_ = std::move(losses);
    RefreshProblems();
}

void MainWindow::ShowFinding(const Finding& f) {
    const TRmg& t = state_.Document.CurrentTemplate();
    if (!CentreOnFinding(state_.View, t, f, canvas_->size()))
        return;
    highlight_ = FindingHighlight(t, f);
    highlightTimer_->start();
    ForgetHover();
    redraw();
}

void MainWindow::ClearHighlight() {
    if (highlightTimer_)
        highlightTimer_->stop();
    if (highlight_.empty())
        return;
    highlight_ = {};
    redraw();
}

}  // namespace zw
