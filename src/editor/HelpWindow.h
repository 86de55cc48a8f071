// A plain read-only window that shows the help file, for when the desktop
// has no program to open it.
#pragma once

#include <string_view>

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace zw {

// Text file bytes as text: UTF-8 (with or without its byte order mark) when
// they are valid UTF-8, Windows-1251 otherwise.
QString DecodeTextFile(std::string_view bytes);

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
