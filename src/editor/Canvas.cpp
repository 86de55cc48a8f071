/*
 * Caches the picture the window renders and paints from it. Invalidate marks the picture dirty and
 * schedules a paint, and Picture redraws through the render handler only when the picture is dirty
 * or its size or pixel ratio no longer matches the widget. Mouse events are passed to the mouse
 * handlers.
 */
#include "editor/Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace zw {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Canvas::Invalidate() {
    dirty_ = true;
    update();
}

const QImage& Canvas::Picture() {
    const qreal ratio = devicePixelRatioF();
    // Moving the window to a screen with ratio 2 leaves a cached picture of ratio 1 stale, so it
    // is redrawn. Without a render handler, the old or null picture stays, and a null picture is
    // painted grey.
    if (handlers_.render && (dirty_ || picture_.isNull() || picture_.devicePixelRatio() != ratio ||
                             picture_.deviceIndependentSize().toSize() != size())) {
        picture_ = handlers_.render(size(), ratio);
        dirty_ = false;
    }
    return picture_;
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& picture = Picture();
    if (picture.isNull())
        p.fillRect(rect(), QColor(192, 192, 192));
    else
        p.drawImage(QPoint(0, 0), picture);
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Invalidate();
}

void Canvas::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        Invalidate();
}

// The wheel belongs to the window.
void Canvas::wheelEvent(QWheelEvent* event) { event->ignore(); }

void Canvas::mousePressEvent(QMouseEvent* event) {
    // The buttons are recorded before the handler runs, so HeldButtons already includes this press
    // while the handler works.
    held_ = event->buttons();
    handlers_.mouse.Press(event);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) { handlers_.mouse.Move(event); }

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    held_ = event->buttons();
    handlers_.mouse.Release(event);
}

}  // namespace zw
