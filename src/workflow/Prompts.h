// The questions a workflow asks the user: message boxes and file dialogs
// behind one small interface, which the window answers with its widgets
// (dialogs/QtPrompts.h) and tests without a display. Texts are handed over exactly as the
// program words them (a line break is one CR character).
#pragma once

#include <QString>

namespace zw {

// What a save dialog returned.
struct SaveChoice {
    QString path;    // empty when the user cancelled
    QString filter;  // the filter the user left chosen, exactly as offered
    // The dialog itself asked whether to replace the existing file `path`,
    // and the user agreed. Never set for any other name (one the caller
    // forms by appending an extension).
    bool replaceConfirmed = false;
};

class Prompts {
public:
    enum class Answer { Yes, No, Cancel };
    // Whether the save dialog asks before returning an existing file.
    enum class ReplaceQuestion { Ask, DontAsk };

    virtual ~Prompts() = default;
    virtual void Information(const QString& text) = 0;          // OK only
    virtual void Error(const QString& text) = 0;                // OK only
    virtual Answer Confirm(const QString& text) = 0;            // Yes / No
    virtual Answer ConfirmWithCancel(const QString& text) = 0;  // Yes / No / Cancel
    // Filters in Qt form, e.g. "rmg.txt (rmg.txt);;Любой файл (*)".
    // Both return an empty path when the user cancels.
    virtual QString OpenFileName(const QString& filter) = 0;  // existing files only
    virtual SaveChoice SaveFileName(const QString& filter, ReplaceQuestion question) = 0;
};

}  // namespace zw
