// Panel1: the toolbar of the main window with its speed buttons in order
// and groups, and the decorative picture Image3 at its top-right corner.
#pragma once

#include <array>
#include <map>

#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace zw {

struct ToolbarButtonSpec {
    int number;          // SpeedButton<number>
    const char* hint;    // the tooltip, exactly
    bool tool;           // one of the five canvas tools
    bool gapBefore;      // starts a new group on the bar
};

// Left to right.
extern const std::array<ToolbarButtonSpec, 22> kToolbarButtons;
// The five tools, in toolbar order.
inline constexpr std::array<int, 5> kToolButtons = {9, 10, 7, 8, 21};

inline constexpr int kToolbarHeight = 26;

class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);

    QToolButton* Button(int number) const;
    QLabel* Image3() const { return image3_; }
    // The tool button that is down, 0 when none.
    int ActiveTool() const;
    // Raises all five tools without running their handler.
    void ReleaseTools();

signals:
    // A command button was clicked (by the user or from code).
    void CommandClicked(int number);
    // A tool button was clicked; the group has already been updated.
    void ToolClicked(int number);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnToolClicked(int number, bool down);

    std::map<int, QToolButton*> buttons_;
    QLabel* image3_ = nullptr;
};

}  // namespace zw
