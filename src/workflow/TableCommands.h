// The toolbar's table commands: compiling the current template into a game
// template table, and importing a template from one.
#pragma once

#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "table/ImportLosses.h"
#include "workflow/EditorState.h"

namespace zw {

class DialogHost;
class GraphLayout;
class Prompts;

inline constexpr const char* kTableFileFilter = QT_TRANSLATE_NOOP("TableCommands", "rmg.txt (rmg.txt);;Любой файл (*)");
inline constexpr const char* kChooseImportedTemplate =
    QT_TRANSLATE_NOOP("TableCommands", "Выберите импортируемый шаблон");
inline constexpr const char* kImportLossHeading =
    QT_TRANSLATE_NOOP("TableCommands", "Шаблон импортирован, но часть данных таблицы в проект не перенесена:");

// Checks the template, asks for the target table, lets the user manage
// the templates already in it, and writes the table whole (or not at all).
// A new table, and an empty file, start as header.txt from
// `programFolder` or its installed data folder (project/DataFiles.h). A
// target that is not a text table, and a name the table cannot hold, are
// refused before anything is written; so is a table that
// another program changed while the dialog was open (see TableWrite.h).
// The recomputed existence numbers are stored into the document without
// a history step. Returns true when the file was written with the template
// in it.
bool CompileCommand(EditorState& s, Prompts& prompts, DialogHost& dialogs, const QString& programFolder);

// Imports a template from a table into a fresh document (view reset,
// history emptied), laid out with the run's one `layout`.
// `askSaveChanges` runs first and returns false when the user chose to
// stay with the current document. Returns true when the document was
// replaced (the document has told the window, which follows it); the window
// then releases its tools and updates its zoom buttons. `losses` (when given) receives one line per kind of
// table data the project could not keep and the zones that lost passages; empty when nothing was lost.
bool ImportCommand(EditorState& s, Prompts& prompts, DialogHost& dialogs, GraphLayout& layout,
                   const std::function<bool()>& askSaveChanges, ImportLosses* losses = nullptr);

// The one box shown after an import that lost data: a heading and the lines.
// Empty when nothing was lost.
QString ImportLossMessage(const std::vector<std::string>& losses);

}  // namespace zw
