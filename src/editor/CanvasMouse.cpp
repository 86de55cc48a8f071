// The canvas's mouse presses and releases: the editing tools.
#include "editor/MainWindow.h"

namespace zw {

// Shared by the five tool buttons.
void TForm1::SpeedButton10Click() { state_.DragSource = -1; }

void TForm1::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TForm1::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

}  // namespace zw
