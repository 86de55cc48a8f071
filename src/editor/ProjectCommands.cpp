// New, load and save, the save-changes question, step back and forward,
// the template properties, the check and the help.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <QUrl>

#include "dialogs/Prompts.h"
#include "editor/DialogHost.h"
#include "editor/FileNames.h"
#include "editor/HelpWindow.h"
#include "editor/MainWindow.h"
#include "editor/Toolbar.h"
#include "model/Check.h"
#include "model/History.h"
#include "project/DataFiles.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"

namespace zw {

namespace {

// The help is a text file of a few kilobytes; anything far larger is not it.
constexpr size_t kMaxHelpFileBytes = 16 << 20;

}  // namespace

bool TForm1::AskSaveChanges() {
    if (!state_.History.Changed())
        return true;
    switch (env_.prompts->ConfirmWithCancel(QString::fromUtf8(kSaveChangesQuestion))) {
    case Prompts::Answer::Cancel:
        return false;
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Yes:
        // The user asked to keep the work: when nothing was written (the
        // dialog was cancelled or the write failed) the command stops.
        return SpeedButton3Click();
    }
    return false;
}

void TForm1::SpeedButton1Click() {
    if (!AskSaveChanges())
        return;
    CopyTemplate(DefaultTemplate, state_.CurrentTemplate);
    state_.View.ZoomLevel = 2;
    state_.View.ViewOriginX = 0;
    state_.View.ViewOriginY = 0;
    UpdateZoomButtons();
    toolbar_->ReleaseTools();
    state_.History.Clear();
    DocumentReplaced();
}

void TForm1::DocumentReplaced() {
    UpdateHistoryButtons();
    ForgetHover();
    redraw();
    UpdateCaption();
}

void TForm1::SpeedButton2Click() {
    toolbar_->ReleaseTools();
    if (!AskSaveChanges())
        return;
    QString path;
    if (!state_.StartupFile.isEmpty()) {
        path = state_.StartupFile;
        state_.StartupFile.clear();
    } else {
        path = env_.prompts->OpenFileName(QString::fromUtf8(kProjectOpenFilter));
        if (path.isEmpty())
            return;
    }
    ProjectReadResult read = LoadProjectFile(path.toStdString());
    if (!read.ok) {
        // Nothing of the file reaches the document.
        env_.prompts->Error(QString::fromStdString(read.error));
        return;
    }
    state_.CurrentTemplate = std::move(read.tmpl);
    state_.History.Clear();
    DocumentReplaced();
}

bool TForm1::SpeedButton3Click() {
    toolbar_->ReleaseTools();
    QString path = env_.prompts->SaveFileName(QString::fromUtf8(kProjectSaveFilter));
    if (path.isEmpty())
        return false;
    path = WithExtension(path, QStringLiteral(".tpz"));
    std::string error;
    if (!SaveProjectFile(path.toStdString(), state_.CurrentTemplate, error)) {
        env_.prompts->Error(QString::fromStdString(error));
        return false;
    }
    return true;
}

void TForm1::SpeedButton5Click() {
    if (!state_.History.StepBack(state_.CurrentTemplate))
        return;
    DocumentReplaced();
}

void TForm1::SpeedButton6Click() {
    if (!state_.History.StepForward(state_.CurrentTemplate))
        return;
    DocumentReplaced();
}

void TForm1::SpeedButton11Click() {
    if (!dialogs_)
        return;
    TRmg edited;
    CopyTemplate(state_.CurrentTemplate, edited);
    if (!dialogs_->EditTemplate(edited))
        return;
    state_.History.PushSnapshot(state_.CurrentTemplate);
    state_.CurrentTemplate.Name = edited.Name;
    state_.CurrentTemplate.MinSize = edited.MinSize;
    state_.CurrentTemplate.MaxSize = edited.MaxSize;
    state_.CurrentTemplate.PlayerCountIndex = edited.PlayerCountIndex;
    state_.CurrentTemplate.PlayerKinds = edited.PlayerKinds;
    UpdateHistoryButtons();
    UpdateCaption();
}

void TForm1::SpeedButton14Click() {
    const QString path = FindDataFile(QFileInfo(env_.programPath).absolutePath(), QString::fromUtf8(kHelpFileName));
    // Unlike a silent shell call, the user always learns what became of the
    // help: a missing file is said, and a desktop without a program for
    // text files gets the file shown by the editor itself.
    if (!QFileInfo(path).isFile()) {
        env_.prompts->Error(QStringLiteral("Файл справки не найден: ") + QDir::toNativeSeparators(path));
        return;
    }
    const bool opened = env_.openDocument ? env_.openDocument(path)
                                          : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (opened)
        return;
    std::string bytes, error;
    if (!ReadWholeFile(path.toStdString(), bytes, error, kMaxHelpFileBytes)) {
        env_.prompts->Error(QString::fromStdString(error));
        return;
    }
    if (!help_) {
        help_ = new HelpWindow(this);
        help_->move(geometry().center() - help_->rect().center());  // over the main window
    }
    help_->ShowText(QString::fromUtf8(kHelpFileName), DecodeTextFile(bytes));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TForm1::SpeedButton15Click() {
    const CheckResult r = chkerror(state_.CurrentTemplate);
    env_.prompts->Information(QString::fromStdString(r.ok ? std::string(kCheckPassedMessage) : r.message));
}

}  // namespace zw
