/*
 * A framed grid of check boxes placed row by row across `columns` columns. A user's click on a box
 * emits TickChanged with that box's index. The index-based accessors return null, false or do
 * nothing for indices out of range.
 */
#include "dialogs/CheckListBox.h"

#include <QCheckBox>
#include <QGridLayout>

namespace zw {

CheckListBox::CheckListBox(const std::vector<QString>& items, int columns, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* box = new QCheckBox(items[static_cast<size_t>(i)], this);
        // For example, with 3 columns, box 4 goes to row 1, column 1.
        grid->addWidget(box, i / columns, i % columns);
        connect(box, &QCheckBox::clicked, this, [this, i] { emit TickChanged(i); });
        boxes_.push_back(box);
    }
    // The stretch in the row after the last row and in the last column pushes the boxes to the
    // top-left corner.
    const int rows = (Count() + columns - 1) / columns;
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(columns - 1, 1);
}

QCheckBox* CheckListBox::Item(int i) const { return i >= 0 && i < Count() ? boxes_[static_cast<size_t>(i)] : nullptr; }

bool CheckListBox::Checked(int i) const {
    const QCheckBox* b = Item(i);
    return b && b->isChecked();
}

void CheckListBox::SetChecked(int i, bool on) {
    if (QCheckBox* b = Item(i))
        b->setChecked(on);
}

bool CheckListBox::AnyChecked() const {
    for (const QCheckBox* b : boxes_)
        if (b->isChecked())
            return true;
    return false;
}

void CheckListBox::Toggle(int i) {
    // click() emits clicked and so TickChanged, unlike SetChecked, whose setChecked() does not
    // emit clicked.
    if (QCheckBox* b = Item(i))
        b->click();
}

}  // namespace zw
