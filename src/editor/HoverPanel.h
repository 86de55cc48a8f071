// Panel2: the pale-yellow summary of the zone or connection under the
// mouse. It only mirrors a HoverPanelContent; mouse events over it are
// handed to the window, which treats them as events on the canvas.
#pragma once

#include <QFrame>
#include <QLabel>

#include "editor/MouseHandlers.h"
#include "render/HoverContent.h"

namespace zw {

class HoverPanel : public QFrame {
    Q_OBJECT
public:
    explicit HoverPanel(QWidget* parent = nullptr);

    // Positions handed on are the panel's own.
    void SetHandlers(MouseHandlers h) { handlers_ = std::move(h); }
    // Shows `content`: the texts, the mine icons and the panel's height.
    void Mirror(const HoverPanelContent& content);

    QLabel* Label(int number) const;  // Label1 .. Label11 (7 does not exist)
    QLabel* Image2() const { return image2_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* labels_[12] = {};
    QLabel* image2_ = nullptr;
    MouseHandlers handlers_;
};

}  // namespace zw
