#include "editor/ProjectCommands.h"

#include <QDir>
#include <QFileInfo>

#include "dialogs/Prompts.h"
#include "editor/DialogHost.h"
#include "editor/FileNames.h"
#include "editor/HelpWindow.h"
#include "model/Check.h"
#include "project/DataFiles.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"

namespace zw {

namespace {

// The help is a text file of a few kilobytes; anything far larger is not it.
constexpr size_t kMaxHelpFileBytes = 16 << 20;

}  // namespace

bool AskSaveChanges(const TemplateDocument& doc, Prompts& prompts, const std::function<bool()>& save) {
    if (!doc.History().Changed())
        return true;
    switch (prompts.ConfirmWithCancel(QString::fromUtf8(kSaveChangesQuestion))) {
    case Prompts::Answer::Cancel:
        return false;
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Yes:
        // The user asked to keep the work: when nothing was written (the
        // dialog was cancelled or the write failed) the command stops.
        return save();
    }
    return false;
}

bool SaveProject(const TRmg& t, Prompts& prompts) {
    QString path = prompts.SaveFileName(QString::fromUtf8(kProjectSaveFilter));
    if (path.isEmpty())
        return false;
    path = WithExtension(path, QStringLiteral(".tpz"));
    const Result<> saved = SaveProjectFile(path.toStdString(), t);
    if (!saved)
        prompts.Error(QString::fromStdString(saved.error()));
    return saved.ok();
}

bool NewProject(EditorState& s, const std::function<bool()>& askSaveChanges) {
    if (!askSaveChanges())
        return false;
    s.View = ViewState{};
    s.Document.Replace(DefaultTemplate);
    return true;
}

bool LoadProject(EditorState& s, Prompts& prompts, const std::function<bool()>& askSaveChanges) {
    if (!askSaveChanges())
        return false;
    QString path;
    if (!s.StartupFile.isEmpty()) {
        path = s.StartupFile;
        s.StartupFile.clear();
    } else {
        path = prompts.OpenFileName(QString::fromUtf8(kProjectOpenFilter));
        if (path.isEmpty())
            return false;
    }
    Result<TRmg> read = LoadProjectFile(path.toStdString());
    if (!read) {
        // Nothing of the file reaches the document.
        prompts.Error(QString::fromStdString(read.error()));
        return false;
    }
    s.Document.Replace(std::move(*read));
    return true;
}

bool EditTemplateProperties(TemplateDocument& doc, DialogHost& dialogs) {
    TRmg edited = doc.CurrentTemplate();
    if (!dialogs.EditTemplate(edited))
        return false;
    doc.Edit([&](TRmg& t) {
        t.Name = edited.Name;
        t.MinSize = edited.MinSize;
        t.MaxSize = edited.MaxSize;
        t.PlayerCountIndex = edited.PlayerCountIndex;
        t.PlayerKinds = edited.PlayerKinds;
    });
    return true;
}

void CheckTemplate(const TRmg& t, Prompts& prompts) {
    const CheckResult r = chkerror(t);
    prompts.Information(QString::fromStdString(r.ok ? std::string(kCheckPassedMessage) : r.message));
}

std::optional<QString> OpenHelp(const QString& programPath, const std::function<bool(const QString&)>& openDocument,
                                Prompts& prompts) {
    const QString path = FindDataFile(QFileInfo(programPath).absolutePath(), QString::fromUtf8(kHelpFileName));
    // Unlike a silent shell call, the user always learns what became of the
    // help: a missing file is said, and a desktop without a program for
    // text files gets the file shown by the editor itself.
    if (!QFileInfo(path).isFile()) {
        prompts.Error(QStringLiteral("Файл справки не найден: ") + QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if (openDocument(path))
        return std::nullopt;
    const Result<std::string> bytes = ReadWholeFile(path.toStdString(), kMaxHelpFileBytes);
    if (!bytes) {
        prompts.Error(QString::fromStdString(bytes.error()));
        return std::nullopt;
    }
    return DecodeTextFile(*bytes);
}

}  // namespace zw
