// A list of check boxes laid out row by row in a fixed number of columns,
// each column as wide as its longest text. Reports every change of a tick
// made by the user (mouse or keyboard) through TickChanged; changes made
// from code through SetChecked report nothing.
#pragma once

#include <QFrame>

#include <vector>

class QCheckBox;

namespace zw {

class CheckListBox : public QFrame {
    Q_OBJECT
public:
    CheckListBox(const std::vector<QString>& items, int columns, QWidget* parent = nullptr);

    int Count() const { return static_cast<int>(boxes_.size()); }
    bool Checked(int i) const;
    void SetChecked(int i, bool on);
    bool AnyChecked() const;
    // What a click on item i does: toggles it and reports the change.
    void Toggle(int i);
    QCheckBox* Item(int i) const;

signals:
    void TickChanged(int index);

private:
    std::vector<QCheckBox*> boxes_;
};

}  // namespace zw
