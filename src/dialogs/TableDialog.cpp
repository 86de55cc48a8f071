/*
 * Runs the template table dialog over a TemplateTableSession that SetUp binds before each showing.
 * In add mode the user types a name, and Add closes with Add after first deleting a template of
 * the same name. In import mode a list row must be chosen, by double-click or Enter, which records
 * ChosenTemplate and enables Import. Deletions go straight to the session and set TableChanged;
 * closing by Cancel, Escape or the close box asks whether to keep them. Outcome reads back the
 * close code.
 */
#include "dialogs/TableDialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/DialogLayout.h"
#include "model/Cp1251.h"
#include "table/Catalogue.h"
#include "workflow/Prompts.h"

namespace zw {

namespace {
// The placeholder shown in the disabled name box in import mode, restored after every deletion.
QString ChooseText() { return QCoreApplication::translate("zw::TableDialog", "Выберите импортируемый шаблон"); }
}  // namespace

TableDialog::TableDialog(Prompts* prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    SetUpFixedDialog(this, "TForm5", tr("Вставка шаблона в файл"), 281, 454);

    auto* group = new QGroupBox(tr("Имеющиеся шаблоны в файле"), this);
    group->setGeometry(8, 4, 265, 404);
    MakeLabel(group, tr("Название вашего шаблона"), 10, 20, 245);
    nameEdit = new QLineEdit(group);
    Place(nameEdit, "Edit1", 10, 38, 245, 20);
    QLabel* hint =
        MakeLabel(group, tr("(Двойной щелчок на одном из шаблонов файла, чтобы заменить имеющийся)"), 10, 62, 245, 30);
    hint->setWordWrap(true);
    MakeLabel(group, tr("В файле уже имеются следующие шаблоны:"), 10, 96, 245, 16);
    templateList = new QListWidget(group);
    Place(templateList, "ListBox1", 10, 114, 245, 248);
    deleteButton = MakeButton(group, "Button3", tr("Удалить"), 10, 370, 115, 25);
    deleteAllButton = MakeButton(group, "Button4", tr("Удалить все"), 140, 370, 115, 25);

    cancelButton = MakeButton(this, "Button2", tr("Отмена"), 8, 418, 110, 28);
    // Add and Import share one place; SetUp shows exactly one of them.
    addButton = MakeButton(this, "Button1", tr("Добавить шаблон"), 153, 418, 120, 28);
    importButton = MakeButton(this, "Button5", tr("Импорт"), 153, 418, 120, 28);

    connect(templateList, &QListWidget::itemSelectionChanged, this, &TableDialog::TemplateSelected);
    connect(templateList, &QListWidget::itemDoubleClicked, this, [this] { TemplateChosen(); });
    // The filter turns Return or Enter on the list into a choice.
    templateList->installEventFilter(this);
    connect(deleteButton, &QPushButton::clicked, this, &TableDialog::DeleteSelected);
    connect(deleteAllButton, &QPushButton::clicked, this, &TableDialog::DeleteAll);
    connect(cancelButton, &QPushButton::clicked, this, &TableDialog::Cancel);
    connect(addButton, &QPushButton::clicked, this, &TableDialog::AddTemplate);
    connect(importButton, &QPushButton::clicked, this, [this] { Close(TableDialogResult::Add); });
    importButton->hide();
    // Delete waits for a selected row.
    deleteButton->setEnabled(false);
}

bool TableDialog::ImportMode() const { return mode_ == TableDialogMode::Import; }

// session must outlive the dialog's use, since only its address is kept. setResult(0) clears the
// code of any earlier close before this showing.
void TableDialog::SetUp(TemplateTableSession& session, TableDialogMode mode, const QString& name) {
    session_ = &session;
    mode_ = mode;
    session.TableChanged = false;
    setResult(0);
    FillList();
    deleteButton->setEnabled(false);
    if (ImportMode()) {
        // In import mode the name comes only from a chosen row, and Import stays off until one is
        // chosen.
        nameEdit->setText(ChooseText());
        nameEdit->setEnabled(false);
        addButton->hide();
        importButton->show();
        importButton->setEnabled(false);
    } else {
        nameEdit->setText(name);
        nameEdit->setEnabled(true);
        addButton->show();
        importButton->hide();
    }
}

QString TableDialog::NameBoxText() const { return nameEdit->text(); }

void TableDialog::FillList() {
    // Blocked so that clearing fires no selection handler; callers set the delete button
    // themselves. Names are stored as Windows-1251 and shown as UTF-8.
    const QSignalBlocker block(templateList);
    templateList->clear();
    if (!session_)
        return;
    for (const TTemplateInside& t : session_->TemplateList)
        templateList->addItem(QString::fromStdString(Cp1251ToUtf8(t.TemplateName)));
}

void TableDialog::TemplateSelected() { deleteButton->setEnabled(!templateList->selectedItems().isEmpty()); }

void TableDialog::TemplateChosen() {
    const int k = templateList->currentRow();
    // Needs a selected current row. In add mode too, the row's name goes into the edit, where Add
    // then looks it up for replacing.
    if (k < 0 || !session_ || templateList->selectedItems().isEmpty())
        return;
    nameEdit->setText(templateList->item(k)->text());
    importButton->setEnabled(true);
    session_->ChosenTemplate = k;
}

// Rows shift after a delete, so an earlier choice is void: Import goes off and the import
// placeholder returns. Expects session_ to be set, as both callers check.
void TableDialog::AfterDeletion() {
    FillList();
    deleteButton->setEnabled(false);
    session_->TableChanged = true;
    importButton->setEnabled(false);
    if (ImportMode())
        nameEdit->setText(ChooseText());
}

void TableDialog::DeleteSelected() {
    if (!session_)
        return;
    const int k = templateList->currentRow();
    if (k < 0 || templateList->selectedItems().isEmpty())
        return;
    session_->DeleteOne(k);
    AfterDeletion();
}

void TableDialog::DeleteAll() {
    // Nothing to delete means no question is asked.
    if (!session_ || session_->TemplateList.empty())
        return;
    const QString q = tr("Вы действительно хотите удалить все шаблоны из файла, оставив только заголовок?");
    if (prompts_->Confirm(q) != Prompts::Answer::Yes)
        return;
    session_->DeleteAll();
    AfterDeletion();
}

void TableDialog::Cancel() {
    TableDialogResult r = TableDialogResult::Discard;
    // Asks only after a deletion; any answer but Yes closes with Discard.
    if (session_ && session_->TableChanged) {
        const QString q = tr("Некоторые шаблоны были удалены из файла rmg. Вы хотите сохранить эти изменения?");
        if (prompts_->Confirm(q) == Prompts::Answer::Yes)
            r = TableDialogResult::SaveDeletions;
    }
    Close(r);
}

void TableDialog::AddTemplate() {
    if (session_) {
        // A name that has no Windows-1251 form matches no template.
        const std::optional<std::string> name = Utf8ToCp1251(nameEdit->text().toStdString());
        if (name) {
            const int k = FindTemplateForReplace(session_->TemplateList, *name);
            // A template found for the name is deleted first, so the added one takes its place;
            // TableChanged is set as with any deletion.
            if (k >= 0) {
                templateList->setCurrentRow(k);
                session_->DeleteOne(k);
                AfterDeletion();
            }
        }
    }
    // Closes with Add whether or not a template was replaced, and even with no session.
    Close(TableDialogResult::Add);
}

// done stores the code that Outcome reads and closes the dialog.
void TableDialog::Close(TableDialogResult r) { done(static_cast<int>(r)); }

TableDialogResult TableDialog::Outcome() const {
    // Any code other than the two known ones reads as Discard.
    switch (result()) {
    case static_cast<int>(TableDialogResult::Add):
        return TableDialogResult::Add;
    case static_cast<int>(TableDialogResult::SaveDeletions):
        return TableDialogResult::SaveDeletions;
    default:
        return TableDialogResult::Discard;
    }
}

// Escape and the close box take the same path as the Cancel button, deletion question included.
void TableDialog::reject() { Cancel(); }

bool TableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == templateList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The line with the keyboard focus counts as chosen, as the line
            // under the mouse does for a double-click.
            const int row = templateList->currentRow();
            // The current row can lack a selection after keyboard moves; selecting it lets
            // TemplateChosen accept it.
            if (row >= 0 && templateList->selectedItems().isEmpty())
                templateList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            TemplateChosen();
            // Consumed, so the dialog's own Enter handling never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zw
