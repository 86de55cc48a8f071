// The window's answers to the workflows' questions: Qt's message boxes and
// file dialogs.
#pragma once

#include <QString>

#include "workflow/Prompts.h"

class QWidget;

namespace zw {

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
    SaveChoice SaveFileName(const QString& filter, ReplaceQuestion question) override;

private:
    QString Representable(const QString& path);

    QWidget* parent_;
};

}  // namespace zw
