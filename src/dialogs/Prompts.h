// Message boxes and file dialogs behind one small interface, so tests can
// answer them without a display. Texts are handed over exactly as the
// program words them (a line break is one CR character).
#pragma once

#include <QString>

class QWidget;

namespace zw {

class Prompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;
    virtual void Information(const QString& text) = 0;   // OK only
    virtual void Error(const QString& text) = 0;         // OK only
    virtual Answer Confirm(const QString& text) = 0;     // Yes / No
    virtual Answer ConfirmWithCancel(const QString& text) = 0;  // Yes / No / Cancel
    // Filters in Qt form, e.g. "rmg.txt (rmg.txt);;Любой файл (*)".
    // Both return an empty string when the user cancels.
    virtual QString OpenFileName(const QString& filter) = 0;  // existing files only
    virtual QString SaveFileName(const QString& filter) = 0;  // no overwrite question
};

// QMessageBox / QFileDialog.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent) : parent_(parent) {}
    // The window the boxes belong to; the main window is set as soon as it
    // exists (boxes shown while it is being created have none).
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Information(const QString& text) override;
    void Error(const QString& text) override;
    Answer Confirm(const QString& text) override;
    Answer ConfirmWithCancel(const QString& text) override;
    QString OpenFileName(const QString& filter) override;
    QString SaveFileName(const QString& filter) override;

private:
    QString Representable(const QString& path);

    QWidget* parent_;
};

}  // namespace zw
