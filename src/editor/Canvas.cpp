#include "editor/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace zw {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Canvas::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    if (!picture_.isNull() && picture_.devicePixelRatio() != devicePixelRatioF() && handlers_.resized) {
        // Moved to a screen of another density: draw again at its ratio.
        handlers_.resized();
    }
    QPainter p(this);
    if (picture_.isNull()) {
        p.fillRect(rect(), QColor(192, 192, 192));
        return;
    }
    p.drawImage(QPoint(0, 0), picture_);
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (handlers_.resized)
        handlers_.resized();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    held_ = event->buttons();
    const QPoint p = event->position().toPoint();
    if (handlers_.down)
        handlers_.down(event->button(), event->modifiers(), p.x(), p.y());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (handlers_.move)
        handlers_.move(event->buttons(), event->modifiers(), p.x(), p.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    held_ = event->buttons();
    const QPoint p = event->position().toPoint();
    if (handlers_.up)
        handlers_.up(event->button(), event->modifiers(), p.x(), p.y());
}

}  // namespace zw
