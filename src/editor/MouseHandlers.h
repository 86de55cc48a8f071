// Where a widget over the canvas hands its mouse events: the window's
// handlers, called with the button, the modifiers and the widget's own
// position of the event.
#pragma once

#include <functional>

#include <Qt>

class QMouseEvent;

namespace zw {

struct MouseHandlers {
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> down;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> move;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> up;

    void Press(const QMouseEvent* event) const;
    void Move(const QMouseEvent* event) const;
    void Release(const QMouseEvent* event) const;
};

}  // namespace zw
