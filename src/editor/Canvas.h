// Image1: the canvas. Shows the picture the window renders for it and
// hands its mouse events and size changes to the window.
#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

#include "editor/MouseHandlers.h"

namespace zw {

class Canvas : public QWidget {
    Q_OBJECT
public:
    struct Handlers {
        MouseHandlers mouse;
        // Draws the picture for a size in logical pixels at a pixel ratio.
        std::function<QImage(QSize, qreal)> render;
    };

    explicit Canvas(QWidget* parent = nullptr);

    void SetHandlers(Handlers h) { handlers_ = std::move(h); }
    // The picture is out of date: it is drawn again, once, before it is
    // next shown or asked for (so a burst of changes costs one drawing).
    void Invalidate();
    // The current picture, drawn now if out of date or of another size.
    const QImage& Picture();
    // Mouse buttons held down since a press on the canvas (or the panel
    // over it).
    Qt::MouseButtons HeldButtons() const { return held_; }
    void SetHeldButtons(Qt::MouseButtons b) { held_ = b; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handlers handlers_;
    QImage picture_;
    bool dirty_ = true;
    Qt::MouseButtons held_ = Qt::NoButton;
};

}  // namespace zw
