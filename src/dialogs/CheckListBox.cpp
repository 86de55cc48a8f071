#include "dialogs/CheckListBox.h"

#include <QResizeEvent>

namespace zw {

CheckListBox::CheckListBox(const std::vector<QString>& items, int columns, QWidget* parent)
    : QListWidget(parent), columns_(columns) {
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quiet_ = true;
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    quiet_ = false;
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (quiet_) return;
        const int i = row(item);
        setCurrentRow(i);
        emit TickChanged(i);
    });
    UpdateGrid();
}

bool CheckListBox::Checked(int i) const {
    const QListWidgetItem* it = item(i);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::SetChecked(int i, bool on) {
    QListWidgetItem* it = item(i);
    if (!it) return;
    quiet_ = true;
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    quiet_ = false;
}

bool CheckListBox::AnyChecked() const {
    for (int i = 0; i < count(); ++i)
        if (Checked(i)) return true;
    return false;
}

void CheckListBox::Toggle(int i) {
    QListWidgetItem* it = item(i);
    if (!it) return;
    it->setCheckState(Checked(i) ? Qt::Unchecked : Qt::Checked);
}

void CheckListBox::resizeEvent(QResizeEvent* e) {
    QListWidget::resizeEvent(e);
    UpdateGrid();
}

void CheckListBox::UpdateGrid() {
    const int w = viewport()->width() / columns_;
    const int h = fontMetrics().height() + 4;
    setGridSize(QSize(w > 0 ? w : 60, h));
}

}  // namespace zw
