// A plain read-only window that shows the help file, for when the desktop
// has no program to open it.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace zw {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows `text` from the top under the caption `title`.
    void ShowText(const QString& title, const QString& text);

    QPlainTextEdit* Text() const { return text_; }
    QPushButton* CloseButton() const { return close_; }

private:
    QPlainTextEdit* text_;
    QPushButton* close_;
};

}  // namespace zw
