// The template table dialog: lists the templates of a table held in memory,
// deletes some or all of them, and picks the one to replace (compile) or to
// import. Its modal result tells the caller what to do with the table:
// 1 add / import, 6 save the deletions, 7 discard.
#pragma once

#include <QDialog>

#include "workflow/TableDialogMode.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zw {

class Prompts;
class TemplateTableSession;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResultAdd = 1;
    static constexpr int kResultSave = 6;
    static constexpr int kResultDiscard = 7;

    explicit TForm5(Prompts* prompts, QWidget* parent = nullptr);

    // Sets the dialog up for one showing over `session` (which must outlive
    // the showing); in compile mode the name box starts with `name`.
    void SetUp(TemplateTableSession& session, TableDialogMode mode, const QString& name);
    QString NameBoxText() const;

    void ListBox1Click();
    void ListBox1DblClick();
    void Button3Click();  // delete the selected template
    void Button4Click();  // delete all
    void Button2Click();  // cancel
    void Button1Click();  // add template

    // A close by the window system or Escape acts as "Отмена".
    void reject() override;

    QLineEdit* Edit1;
    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;

protected:
    // Enter on a line of the list acts as a double-click on it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList();
    void AfterDeletion();
    bool ImportMode() const;

    Prompts* prompts_;
    TemplateTableSession* session_ = nullptr;
    TableDialogMode mode_ = TableDialogMode::Compile;
};

}  // namespace zw
