/*
 * Toolbar table commands built on Prompts and DialogHost. CompileCommand checks the template,
 * reads the chosen table or starts it from the header, and lets the dialog delete templates or
 * confirm the add. It then hands the listed text to CompileToTable, which refuses a file changed
 * since that read. ImportCommand reads a table, lets the user pick one template and replaces the
 * document with the import. Deletions saved in either dialog are written by DeleteFromTable from
 * the listed text, and each failure appears in an error box.
 */
#include "workflow/TableCommands.h"

#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "model/Check.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/Layout.h"
#include "table/TableFile.h"
#include "workflow/CompileToTable.h"
#include "workflow/DeleteFromTable.h"
#include "workflow/DialogHost.h"
#include "workflow/FileNames.h"
#include "workflow/ImportFromTable.h"
#include "workflow/Prompts.h"
#include "workflow/TableWrite.h"

namespace zw {

namespace {

void ShowError(Prompts& prompts, const std::string& text) { prompts.Error(QString::fromStdString(text)); }

// True when `r` succeeded; otherwise its message is shown.
template <class T>
bool Succeeded(Prompts& prompts, const Result<T>& r) {
    if (!r)
        ShowError(prompts, r.error());
    return r.ok();
}

// Writes the deletions made in the dialog over the table it listed,
// reporting a failure.
void WriteDeletions(Prompts& prompts, const QString& path, const TableOrigin& origin, std::string text) {
    DeleteTarget target;
    target.path = path.toStdString();
    target.listed = TableListing{origin, std::move(text)};
    // No questions are needed because a listed target writes the dialog's text; a failure, such as
    // a file changed since it was read, is shown.
    Succeeded(prompts, DeleteFromTable(target, nullptr));
}

}  // namespace

bool CompileCommand(EditorState& s, Prompts& prompts, DialogHost& dialogs, const QString& programFolder) {
    const TRmg& current = s.Document.CurrentTemplate();
    const Result<> check = chkerror(current);
    // A failed check is shown as information and ends the command before any dialog.
    if (!check) {
        prompts.Information(QString::fromStdString(check.error()));
        return false;
    }
    // An existing table is added to, not replaced: no question about it.
    const QString chosen = prompts
                               .SaveFileName(QCoreApplication::translate("TableCommands", kTableFileFilter),
                                             Prompts::ReplaceQuestion::DontAsk)
                               .path;
    if (chosen.isEmpty())
        return false;
    // ".txt" is added unless given: "rmg" becomes "rmg.txt", while "rmg.TXT" stays.
    const QString target = WithExtension(chosen, QStringLiteral(".txt"));

    TemplateTableSession session;
    QString nameBox = QString::fromStdString(current.Name);
    std::string table;
    // A missing file leaves `table` empty, so the header branch below starts the table.
    if (QFileInfo::exists(target)) {
        Result<std::string> read = LoadTable(target.toStdString());
        if (!Succeeded(prompts, read))
            return false;
        table = std::move(*read);
    }
    // Rows appended to a project file or a picture would damage it.
    if (const Result<> notATable = TextTableProblem(table); !notATable) {
        ShowError(prompts, target.toStdString() + ": " + notATable.error());
        return false;
    }
    // The origin is taken from the text read here, so a file another program changes before the
    // write is refused.
    const TableOrigin origin = TableOrigin::Of(table);
    if (!table.empty()) {
        session.SetTable(std::move(table));
        // A table with no templates skips the dialog, and the compiled template is simply added.
        if (!session.TemplateList.empty()) {
            const TableDialogResult result = dialogs.TemplateTable(session, TableDialogMode::Compile, nameBox);
            // The dialog's deletions are written from a copy of the session text; any result other
            // than Add then ends the command.
            if (result == TableDialogResult::SaveDeletions)
                WriteDeletions(prompts, target, origin, session.TableText);
            if (result != TableDialogResult::Add)
                return false;
        }
    } else {
        // A missing table, and an empty one, start from the header.
        Result<std::string> read = LoadHeaderTable(programFolder);
        if (!Succeeded(prompts, read))
            return false;
        session.SetTable(std::move(*read));
    }

    // The name box text, perhaps edited in the dialog, must pass TableName before anything is
    // written.
    const Result<std::string> name = TableName(nameBox.toStdString());
    if (!Succeeded(prompts, name))
        return false;
    CompileTarget into;
    into.path = target.toStdString();
    into.programFolder = programFolder;
    // The table goes in as listed, so the template is appended to this text and no questions are
    // needed.
    into.listed = TableListing{origin, std::move(session.TableText)};
    // The recomputed existence numbers reach the document (without a history
    // step) once the rows are in the table text, even when the write fails.
    TRmg compiled = current;
    const Result<CompiledInto> done = CompileToTable(compiled, *name, into, nullptr);
    if (compiled != s.Document.CurrentTemplate())
        s.Document.StoreWithoutStep([&](TRmg& t) { t = std::move(compiled); });
    return Succeeded(prompts, done);
}

bool ImportCommand(EditorState& s, Prompts& prompts, DialogHost& dialogs, GraphLayout& layout,
                   const std::function<bool()>& askSaveChanges, ImportLosses* losses) {
    // Losses are cleared first so a cancelled or failed import reports none from an earlier run.
    if (losses)
        *losses = {};
    // An empty askSaveChanges counts as leave to go on.
    if (askSaveChanges && !askSaveChanges())
        return false;
    const QString path = prompts.OpenFileName(QCoreApplication::translate("TableCommands", kTableFileFilter));
    if (path.isEmpty())
        return false;
    Result<std::string> table = LoadTable(path.toStdString());
    if (!Succeeded(prompts, table))
        return false;
    const TableOrigin origin = TableOrigin::Of(*table);
    TemplateTableSession session;
    session.SetTable(std::move(*table));
    // The likely cause, when there is one to name, on a line of its own.
    if (const Result<> listed = TemplatesListed(session.TableText, session.TemplateList.size()); !listed) {
        prompts.Error(QString::fromStdString(listed.error()));
        return false;
    }
    // The name box starts as an instruction rather than a template name.
    QString nameBox = QCoreApplication::translate("TableCommands", kChooseImportedTemplate);
    const TableDialogResult result = dialogs.TemplateTable(session, TableDialogMode::Import, nameBox);
    if (result == TableDialogResult::SaveDeletions) {
        // Saved deletions end the import without replacing the document.
        WriteDeletions(prompts, path, origin, session.TableText);
        return false;
    }
    const int k = session.ChosenTemplate;
    // An out-of-range ChosenTemplate, such as -1, ends the command like a cancel.
    if (result != TableDialogResult::Add || k < 0 || k >= static_cast<int>(session.TemplateList.size()))
        return false;

    TableLines lines(session.TableText);
    Result<TRmg> imported = ImportTemplate(lines, session.TemplateList[k], layout, ImportLayout::AsImported, losses);
    if (!Succeeded(prompts, imported))
        return false;
    // View, hover and pending drag are reset before the document is replaced.
    s.View = ViewState{};
    s.HoverObject = 0;
    s.DragSource = -1;
    s.Document.Replace(std::move(*imported));
    return true;
}

QString ImportLossMessage(const std::vector<std::string>& losses) {
    if (losses.empty())
        return {};
    QString text = QCoreApplication::translate("TableCommands", kImportLossHeading);
    for (const std::string& line : losses)
        text += u'\r' + QString::fromStdString(line);
    return text;
}

}  // namespace zw
