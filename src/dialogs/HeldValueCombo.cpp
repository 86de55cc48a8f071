/*
 * An editable combo that holds an int in held_ apart from its text. A pick from the list sets
 * held_ at once. Text typed by the user only sets typed_ and is read by CommitTyped on focus loss
 * or when the owner calls it. Text the combo writes itself goes through setEditText, which does
 * not emit textEdited, so typed_ stays false.
 */
#include "dialogs/HeldValueCombo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zw {

HeldValueCombo::HeldValueCombo(std::vector<int> presets, LabelFn label, int whenInvalid, QWidget* parent)
    : QComboBox(parent), presets_(std::move(presets)), label_(std::move(label)), whenInvalid_(whenInvalid) {
    setEditable(true);
    // With NoInsert and no completer, typed text never becomes a list item and is never completed
    // into a preset label.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    for (int v : presets_)
        addItem(label_(v));
    connect(this, &QComboBox::activated, this, &HeldValueCombo::Picked);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    SetValue(whenInvalid_);
}

void HeldValueCombo::SetValue(int value) {
    held_ = value;
    typed_ = false;
    const QString text = label_(value);
    // A value with no preset label leaves no item selected and shows its label as the edit text.
    const int idx = findText(text);
    setCurrentIndex(idx);
    if (idx < 0)
        setEditText(text);
}

void HeldValueCombo::Picked(int index) {
    if (index < 0 || index >= static_cast<int>(presets_.size()))
        return;
    held_ = presets_[static_cast<size_t>(index)];
    typed_ = false;
    setEditText(itemText(index));
}

void HeldValueCombo::CommitTyped() {
    if (!typed_)
        return;
    bool ok = false;
    const QString text = lineEdit()->text();
    int v = text.toInt(&ok, 10);
    // The digit check refuses signs and spaces that toInt may accept; empty text or a number too
    // big for int fails too. Example: "+5" gives whenInvalid_, "120" gives 120.
    for (QChar ch : text)
        if (!ch.isDigit())
            ok = false;
    SetValue(ok ? v : whenInvalid_);
}

void HeldValueCombo::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const int key = e->key();
    // Delete is an editing key, not a typed character, although the window
    // system may report it with the text "\x7f".
    const bool allowed = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Tab ||
                         key == Qt::Key_Backtab ||
                         (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9'));
    if (key == Qt::Key_Escape) {  // leaves it to the dialog
        e->ignore();
        return;
    }
    // Any other key with text, and Return or Enter, is swallowed; keys without text, such as the
    // arrows, reach the combo.
    if (!allowed && (!t.isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        e->accept();  // discarded
        return;
    }
    QComboBox::keyPressEvent(e);
}

void HeldValueCombo::focusInEvent(QFocusEvent* e) {
    // Focus moving to or from the open list is not a new visit, so pending typed text stays.
    if (e->reason() != Qt::PopupFocusReason)
        typed_ = false;
    QComboBox::focusInEvent(e);
}

void HeldValueCombo::focusOutEvent(QFocusEvent* e) {
    // Opening the list must not commit half-typed digits.
    if (e->reason() != Qt::PopupFocusReason)
        CommitTyped();
    QComboBox::focusOutEvent(e);
}

}  // namespace zw
