/*
 * A read-only text view with fixed-width font and no wrapping, a Close button and Escape to close.
 * ShowText resets the caption, the text, the cursor and the focus for each new text.
 */
#include "editor/HelpWindow.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace zw {

// Qt::Window makes it a separate top-level window while the parent still owns it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Help files line their text up with spaces.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(text_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    close_ = new QPushButton(tr("Закрыть"), this);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowText(const QString& title, const QString& text) {
    setWindowTitle(title);
    text_->setPlainText(text);
    // Moving the cursor to the start makes the view scroll to the top on each call.
    text_->moveCursor(QTextCursor::Start);
    text_->setFocus();
}

}  // namespace zw
