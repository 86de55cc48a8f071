// The project commands of the toolbar: new, load and save with the
// save-changes question, the template properties, the check and the help.
// Free functions over the editor state and the prompts; the window calls
// them and then brings its own widgets in line.
#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

#include <QString>

#include "i18n/Language.h"
#include "model/Result.h"
#include "workflow/EditorState.h"

namespace zw {

class DialogHost;
class Prompts;

inline constexpr const char* kSaveChangesQuestion = QT_TRANSLATE_NOOP("ProjectCommands", "Сохранить изменения?");
inline constexpr const char* kProjectOpenFilter =
    QT_TRANSLATE_NOOP("ProjectCommands", "Файл шаблона 0.95 (*.tpz);;Любой файл (*)");
inline constexpr const char* kProjectSaveFilter =
    QT_TRANSLATE_NOOP("ProjectCommands", "Файл шаблона (*.tpz);;Любой файл (*)");
inline constexpr const char* kHelpFileName = "Readme&help.txt";            // Russian
inline constexpr const char* kEnglishHelpFileName = "Readme&help.en.txt";  // English

// The name of the help file in `language`.
QString HelpFileName(Language language);

// The save-changes question while the template counts as changed; `save`
// runs on Yes. True when the calling command may go on (nothing to save,
// No, or Yes and `save` wrote the file); false on Cancel or a save that
// wrote nothing.
bool AskSaveChanges(const TemplateDocument& doc, Prompts& prompts, const std::function<bool()>& save);

// Asks for a file name (".tpz" appended unless given) and writes `t` there,
// asking first when that replaces a file the dialog has not asked about.
// True when the file was written; a failure is shown.
bool SaveProject(const TRmg& t, Prompts& prompts);

// After `askSaveChanges` lets it go on: the default template with an empty
// history, and the view back at its start. True when done.
bool NewProject(EditorState& s, const std::function<bool()>& askSaveChanges);

// The project file at `path`, for the window: a failure says which file and
// why; a template table given as a project is told as such, with the
// command that imports from it (`importCommand`, the button's hint).
Result<TRmg> ReadProjectForWindow(const QString& path, const QString& importCommand);

// After `askSaveChanges` lets it go on: the project named on the command
// line (once), otherwise the one chosen in the open dialog, with an empty
// history; the view stays. A file that cannot be read is shown and leaves
// the document as it was (a table names `importCommand`, as
// ReadProjectForWindow). True when the document was replaced.
bool LoadProject(EditorState& s, Prompts& prompts, const QString& importCommand,
                 const std::function<bool()>& askSaveChanges);

// The template dialog over the name, sizes and players; on OK those fields
// change as one edit. True when the document changed.
bool EditTemplateProperties(TemplateDocument& doc, DialogHost& dialogs);

// The check's first failure, or that there is none, in an information box.
void CheckTemplate(const TRmg& t, Prompts& prompts);

// Opens the help file in the interface's language (InterfaceLanguage)
// beside the program at `programPath` with
// `openDocument` (the desktop's opener). When the desktop could not open
// it, returns the file's text for the editor to show itself; nothing when
// it was opened or when a box said why it could not be.
std::optional<QString> OpenHelp(const QString& programPath, const std::function<bool(const QString&)>& openDocument,
                                Prompts& prompts);

}  // namespace zw
