// A list of check boxes laid out in a fixed number of columns. Reports every
// change of a tick made by the user (mouse or keyboard) through TickChanged;
// changes made from code through SetChecked report nothing.
#pragma once

#include <QListWidget>

#include <vector>

namespace zw {

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    CheckListBox(const std::vector<QString>& items, int columns, QWidget* parent = nullptr);

    bool Checked(int i) const;
    void SetChecked(int i, bool on);
    bool AnyChecked() const;
    // What a click on item i does: toggles it and reports the change.
    void Toggle(int i);

signals:
    void TickChanged(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void UpdateGrid();

    int columns_;
    bool quiet_ = false;
};

}  // namespace zw
