/*
 * Passes a widget's Qt mouse events to whichever of the three handlers is set, with the button or
 * held buttons, the modifiers and the position rounded to whole pixels of that widget. An unset
 * handler makes the event do nothing.
 */
#include "editor/MouseHandlers.h"

#include <QMouseEvent>

namespace zw {

void MouseHandlers::Press(const QMouseEvent* event) const {
    const QPoint p = event->position().toPoint();
    if (down)
        down(event->button(), event->modifiers(), p.x(), p.y());
}

void MouseHandlers::Move(const QMouseEvent* event) const {
    const QPoint p = event->position().toPoint();
    if (move)
        move(event->buttons(), event->modifiers(), p.x(), p.y());
}

void MouseHandlers::Release(const QMouseEvent* event) const {
    const QPoint p = event->position().toPoint();
    if (up)
        up(event->button(), event->modifiers(), p.x(), p.y());
}

}  // namespace zw
