// An editable combo box that holds an integer beside its text: the zone
// size and the passage guard. Its list offers presets; the user may also
// type digits, which are read when the combo loses the focus.
#pragma once

#include <QComboBox>

#include <functional>
#include <vector>

namespace zw {

class HeldValueCombo : public QComboBox {
    Q_OBJECT
public:
    using LabelFn = std::function<QString(int)>;
    HeldValueCombo(std::vector<int> presets, LabelFn label, int whenInvalid, QWidget* parent = nullptr);

    // Shows `value` with its label and holds it.
    void SetValue(int value);
    int Value() const { return held_; }
    // Reads the text the user typed since the combo got the focus, if any
    // (what leaving the combo does). Text the combo put there itself is
    // never re-read.
    void CommitTyped();
    bool HasTypedText() const { return typed_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Picked(int index);

    std::vector<int> presets_;
    LabelFn label_;
    int whenInvalid_;
    int held_ = 0;
    bool typed_ = false;
};

}  // namespace zw
