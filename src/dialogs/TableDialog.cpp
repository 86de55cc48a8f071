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
QString ChooseText() { return QCoreApplication::translate("zw::TForm5", "Выберите импортируемый шаблон"); }
}  // namespace

TForm5::TForm5(Prompts* prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    SetUpFixedDialog(this, "TForm5", tr("Вставка шаблона в файл"), 281, 454);

    auto* group = new QGroupBox(tr("Имеющиеся шаблоны в файле"), this);
    group->setGeometry(8, 4, 265, 404);
    MakeLabel(group, tr("Название вашего шаблона"), 10, 20, 245);
    Edit1 = new QLineEdit(group);
    Place(Edit1, "Edit1", 10, 38, 245, 20);
    QLabel* hint =
        MakeLabel(group, tr("(Двойной щелчок на одном из шаблонов файла, чтобы заменить имеющийся)"), 10, 62, 245, 30);
    hint->setWordWrap(true);
    MakeLabel(group, tr("В файле уже имеются следующие шаблоны:"), 10, 96, 245, 16);
    ListBox1 = new QListWidget(group);
    Place(ListBox1, "ListBox1", 10, 114, 245, 248);
    Button3 = MakeButton(group, "Button3", tr("Удалить"), 10, 370, 115, 25);
    Button4 = MakeButton(group, "Button4", tr("Удалить все"), 140, 370, 115, 25);

    Button2 = MakeButton(this, "Button2", tr("Отмена"), 8, 418, 110, 28);
    Button1 = MakeButton(this, "Button1", tr("Добавить шаблон"), 153, 418, 120, 28);
    Button5 = MakeButton(this, "Button5", tr("Импорт"), 153, 418, 120, 28);

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm5::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    ListBox1->installEventFilter(this);
    connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm5::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button5, &QPushButton::clicked, this, [this] { done(kResultAdd); });
    Button5->hide();
    Button3->setEnabled(false);
}

bool TForm5::ImportMode() const { return mode_ == TableDialogMode::Import; }

void TForm5::SetUp(TemplateTableSession& session, TableDialogMode mode, const QString& name) {
    session_ = &session;
    mode_ = mode;
    session.TableChanged = false;
    setResult(0);
    FillList();
    Button3->setEnabled(false);
    if (ImportMode()) {
        Edit1->setText(ChooseText());
        Edit1->setEnabled(false);
        Button1->hide();
        Button5->show();
        Button5->setEnabled(false);
    } else {
        Edit1->setText(name);
        Edit1->setEnabled(true);
        Button1->show();
        Button5->hide();
    }
}

QString TForm5::NameBoxText() const { return Edit1->text(); }

void TForm5::FillList() {
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    if (!session_) return;
    for (const TTemplateInside& t : session_->TemplateList)
        ListBox1->addItem(QString::fromStdString(Cp1251ToUtf8(t.TemplateName)));
}

void TForm5::ListBox1Click() { Button3->setEnabled(!ListBox1->selectedItems().isEmpty()); }

void TForm5::ListBox1DblClick() {
    const int k = ListBox1->currentRow();
    if (k < 0 || !session_ || ListBox1->selectedItems().isEmpty()) return;
    Edit1->setText(ListBox1->item(k)->text());
    Button5->setEnabled(true);
    session_->ChosenTemplate = k;
}

void TForm5::AfterDeletion() {
    FillList();
    Button3->setEnabled(false);
    session_->TableChanged = true;
    Button5->setEnabled(false);
    if (ImportMode()) Edit1->setText(ChooseText());
}

void TForm5::Button3Click() {
    if (!session_) return;
    const int k = ListBox1->currentRow();
    if (k < 0 || ListBox1->selectedItems().isEmpty()) return;
    session_->DeleteOne(k);
    AfterDeletion();
}

void TForm5::Button4Click() {
    if (!session_ || session_->TemplateList.empty()) return;
    const QString q = tr("Вы действительно хотите удалить все шаблоны из файла, оставив только заголовок?");
    if (prompts_->Confirm(q) != Prompts::Answer::Yes) return;
    session_->DeleteAll();
    AfterDeletion();
}

void TForm5::Button2Click() {
    int r = kResultDiscard;
    if (session_ && session_->TableChanged) {
        const QString q = tr("Некоторые шаблоны были удалены из файла rmg. Вы хотите сохранить эти изменения?");
        r = prompts_->Confirm(q) == Prompts::Answer::Yes ? kResultSave : kResultDiscard;
    }
    done(r);
}

void TForm5::Button1Click() {
    if (session_) {
        // A name that has no Windows-1251 form matches no template.
        const std::optional<std::string> name = Utf8ToCp1251(Edit1->text().toStdString());
        if (name) {
            const int k = FindTemplateForReplace(session_->TemplateList, *name);
            if (k >= 0) {
                ListBox1->setCurrentRow(k);
                session_->DeleteOne(k);
                AfterDeletion();
            }
        }
    }
    done(kResultAdd);
}

void TForm5::reject() { Button2Click(); }

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The line with the keyboard focus counts as chosen, as the line
            // under the mouse does for a double-click.
            const int row = ListBox1->currentRow();
            if (row >= 0 && ListBox1->selectedItems().isEmpty())
                ListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            ListBox1DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zw
