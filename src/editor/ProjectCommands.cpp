/*
 * Free functions behind the project commands of the editor window: reading a project file, asking
 * whether to save changes, saving, starting a new project, loading, editing the template's header,
 * checking it and opening the help. The commands that drop the current document take the
 * save-changes question as a callback and stop when it returns false. LoadProject reads through
 * ReadProjectForWindow and replaces the document only when the read succeeded. Each failure
 * reaches the user through Prompts as a message, and the boolean results tell the window whether
 * anything changed.
 */
#include "editor/ProjectCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <new>
#include <string_view>

#include "dialogs/Prompts.h"
#include "editor/ActionList.h"
#include "editor/DialogHost.h"
#include "editor/FileNames.h"
#include "editor/HelpWindow.h"
#include "model/Check.h"
#include "project/DataFiles.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "table/Catalogue.h"
#include "table/TableFile.h"

namespace zw {

namespace {

// The help is a text file of a few kilobytes; anything far larger is not it.
constexpr size_t kMaxHelpFileBytes = 16 << 20;

}  // namespace

// The project format is tried first; only when that parse fails are the same bytes tested for a
// template table, so that the user is pointed to the import command instead of getting a bare
// parse error. Running out of memory while reading or parsing becomes a message rather than an
// exception.
Result<TRmg> ReadProjectForWindow(const QString& path) {
    // Native separators are used only in messages; the file itself is read through the original
    // path.
    const QString shown = QDir::toNativeSeparators(path);
    try {
        // A file that cannot be read: the message names it and says why.
        const Result<std::string> bytes = ReadWholeFile(path.toStdString(), kMaxProjectFileSize);
        if (!bytes)
            return Fail(bytes.error());
        Result<TRmg> project = ReadProject(*bytes);
        if (project)
            return project;
        if (IsTemplateTable(*bytes))
            return Fail(QCoreApplication::translate("ProjectCommands",
                                                    "Файл %1 — таблица шаблонов, а не проект. Чтобы взять из неё "
                                                    "шаблон, воспользуйтесь кнопкой «%2».")
                            .arg(shown, ActionHint(CommandId::ImportTemplate))
                            .toStdString());
        // Any other parse failure names the file and appends the parser's own reason after a
        // carriage return.
        return Fail(QCoreApplication::translate("ProjectCommands", "Не удалось открыть файл %1:\r%2")
                        .arg(shown, QString::fromStdString(project.error()))
                        .toStdString());
    } catch (const std::bad_alloc&) {
        return Fail(QCoreApplication::translate("ProjectCommands", "Недостаточно памяти, чтобы открыть файл %1")
                        .arg(shown)
                        .toStdString());
    }
}

// True means the caller may drop the current document: the history records no change, the user
// answered No, or the save succeeded. False on Cancel or on a save that wrote nothing.
bool AskSaveChanges(const TemplateDocument& doc, Prompts& prompts, const std::function<bool()>& save) {
    if (!doc.History().Changed())
        return true;
    switch (prompts.ConfirmWithCancel(QCoreApplication::translate("ProjectCommands", kSaveChangesQuestion))) {
    case Prompts::Answer::Cancel:
        return false;
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Yes:
        // The user asked to keep the work: when nothing was written (the
        // dialog was cancelled or the write failed) the command stops.
        return save();
    }
    // Reached only for an answer outside the three cases, which is treated like Cancel.
    return false;
}

bool SaveProject(const TRmg& t, Prompts& prompts) {
    const SaveChoice choice = prompts.SaveFileName(QCoreApplication::translate("ProjectCommands", kProjectSaveFilter),
                                                   Prompts::ReplaceQuestion::Ask);
    // An empty path means the dialog was cancelled.
    if (choice.path.isEmpty())
        return false;
    // The replace check runs on the path with the extension applied, so any question about
    // replacing concerns the file that is actually written.
    const QString path = WithExtension(choice.path, QStringLiteral(".tpz"));
    if (!MayReplace(choice, path, prompts))
        return false;
    const Result<> saved = SaveProjectFile(path.toStdString(), t);
    if (!saved)
        prompts.Error(QString::fromStdString(saved.error()));
    // The error has already been shown here, so the caller only learns whether the file was
    // written.
    return saved.ok();
}

bool NewProject(EditorState& s, const std::function<bool()>& askSaveChanges) {
    if (!askSaveChanges())
        return false;
    // Both the view and the document go back to their defaults.
    s.View = ViewState{};
    s.Document.Replace(DefaultTemplate);
    return true;
}

bool LoadProject(EditorState& s, Prompts& prompts, const std::function<bool()>& askSaveChanges) {
    if (!askSaveChanges())
        return false;
    QString path;
    // The startup file is used once: it is cleared before reading, so every later load asks
    // through the dialog even if this read fails.
    if (!s.StartupFile.isEmpty()) {
        path = s.StartupFile;
        s.StartupFile.clear();
    } else {
        path = prompts.OpenFileName(QCoreApplication::translate("ProjectCommands", kProjectOpenFilter));
        if (path.isEmpty())
            return false;
    }
    Result<TRmg> read = ReadProjectForWindow(path);
    if (!read) {
        // Nothing of the file reaches the document.
        prompts.Error(QString::fromStdString(read.error()));
        return false;
    }
    // Unlike NewProject, the view is left as it was.
    s.Document.Replace(std::move(*read));
    return true;
}

bool EditTemplateProperties(TemplateDocument& doc, DialogHost& dialogs) {
    // The dialog edits a copy. A cancelled dialog leaves the document and its history untouched,
    // and on acceptance only the five header fields are copied back in one Edit.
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
    // A passing check shows the translated success message; a failing one shows the checker's
    // message as it stands.
    const CheckResult r = chkerror(t);
    prompts.Information(r.ok ? QCoreApplication::translate("Check", kCheckPassedMessage)
                             : QString::fromStdString(r.message));
}

QString HelpFileName(Language language) {
    return QString::fromUtf8(language == Language::English ? kEnglishHelpFileName : kHelpFileName);
}

// The help file is looked up from the program's directory. A value is returned only when the file
// exists, the external open failed and the file could be read: the caller then shows that text
// itself. Every other outcome returns nullopt, with any error already shown.
std::optional<QString> OpenHelp(const QString& programPath, const std::function<bool(const QString&)>& openDocument,
                                Prompts& prompts) {
    const QString path = FindDataFile(QFileInfo(programPath).absolutePath(), HelpFileName(InterfaceLanguage()));
    // Unlike a silent shell call, the user always learns what became of the
    // help: a missing file is said, and a desktop without a program for
    // text files gets the file shown by the editor itself.
    if (!QFileInfo(path).isFile()) {
        prompts.Error(QCoreApplication::translate("ProjectCommands", "Файл справки не найден: %1")
                          .arg(QDir::toNativeSeparators(path)));
        return std::nullopt;
    }
    if (openDocument(path))
        return std::nullopt;
    const Result<std::string> bytes = ReadWholeFile(path.toStdString(), kMaxHelpFileBytes);
    if (!bytes) {
        prompts.Error(QString::fromStdString(bytes.error()));
        return std::nullopt;
    }
    // Converts the file's bytes to text for the editor's own help window.
    return DecodeTextFile(*bytes);
}

}  // namespace zw
