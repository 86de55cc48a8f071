// The template table dialog: lists the templates of a table held in memory,
// deletes some or all of them, and picks the one to replace (compile) or to
// import. Its modal result (a TableDialogResult) tells the caller what to do
// with the table.
#pragma once

#include <QDialog>

#include "workflow/TableDialogMode.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zw {

class Prompts;
class TemplateTableSession;

class TableDialog : public QDialog {
    Q_OBJECT
public:
    explicit TableDialog(Prompts* prompts, QWidget* parent = nullptr);

    // Sets the dialog up for one showing over `session` (which must outlive
    // the showing); in compile mode the name box starts with `name`.
    void SetUp(TemplateTableSession& session, TableDialogMode mode, const QString& name);
    QString NameBoxText() const;
    // The modal result of the last showing as what it means; Discard when
    // the dialog was closed otherwise.
    TableDialogResult Outcome() const;

    void TemplateSelected();
    void TemplateChosen();
    void DeleteSelected();
    void DeleteAll();
    void Cancel();
    void AddTemplate();

    // A close by the window system or Escape acts as "Отмена".
    void reject() override;

    // The controls, with their objectNames.
    QLineEdit* nameEdit;           // Edit1
    QListWidget* templateList;     // ListBox1
    QPushButton* addButton;        // Button1
    QPushButton* cancelButton;     // Button2
    QPushButton* deleteButton;     // Button3
    QPushButton* deleteAllButton;  // Button4
    QPushButton* importButton;     // Button5

protected:
    // Enter on a line of the list acts as a double-click on it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Close(TableDialogResult r);
    void FillList();
    void AfterDeletion();
    bool ImportMode() const;

    Prompts* prompts_;
    TemplateTableSession* session_ = nullptr;
    TableDialogMode mode_ = TableDialogMode::Compile;
};

}  // namespace zw
