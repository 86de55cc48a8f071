// Panel1: the toolbar of the main window, one button per action of the
// action list in its order and groups, and the decorative picture Image3 at
// its top-right corner.
#pragma once

#include <map>
#include <span>

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "editor/ActionList.h"

namespace zw {

inline constexpr int kToolbarHeight = 26;

class Toolbar : public QWidget {
    Q_OBJECT
public:
    // `actions[i]` is the action of `specs[i]`; each button shows it and
    // runs it when clicked.
    Toolbar(std::span<const ActionSpec> specs, std::span<QAction* const> actions, QWidget* parent = nullptr);

    QToolButton* Button(CommandId id) const;
    QLabel* Image3() const { return image3_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::map<CommandId, QToolButton*> buttons_;
    QLabel* image3_ = nullptr;
};

}  // namespace zw
