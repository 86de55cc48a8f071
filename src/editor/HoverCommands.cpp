// The canvas's mouse movement and the hover panel: what is under the mouse,
// the panel's content and place, and the panel passing its mouse events on
// to the canvas.
#include <QPoint>

#include "editor/Canvas.h"
#include "editor/HoverPanel.h"
#include "editor/MainWindow.h"
#include "editor/render/View.h"

namespace zw {

void TForm1::redraw() { canvas_->Invalidate(); }

void TForm1::Image1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int X, int Y) {
    const TRmg& t = state_.CurrentTemplate;
    const int32_t n = ObjectAt(t, state_.View, X, Y);
    if (n > 0 && static_cast<size_t>(n - 1) < t.Zones.size()) {
        InitZone(panelContent_, t.Zones[n - 1]);
    } else if (n < 0 && static_cast<size_t>(-(int64_t)n - 1) < t.Connections.size()) {
        InitConnectionSummary(panelContent_, t.Connections[-(int64_t)n - 1]);
    } else {
        panel_->hide();
        state_.HoverObject = 0;
        return;
    }
    panel_->Mirror(panelContent_);
    if (n != state_.HoverObject) {
        state_.HoverObject = n;
        ShowHoverPanel(X, Y);
    }
}

void TForm1::ShowHoverPanel(int X, int Y) {
    panel_->move(HoverPanelPosition(QPoint(X, Y), canvas_->size(), panel_->size()));
    panel_->raise();
    panel_->show();
}

void TForm1::ForgetHover() {
    state_.HoverObject = 0;
    panel_->hide();
}

QPoint TForm1::PanelToCanvas(int X, int Y) const {
    return QPoint(X + panel_->x(), Y + panel_->y() - canvas_->y());
}

void TForm1::Panel2MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y) {
    const QPoint p = PanelToCanvas(X, Y);
    Image1MouseMove(buttons, shift, p.x(), p.y());
}

void TForm1::Panel2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    canvas_->SetHeldButtons(canvas_->HeldButtons() | button);
    const QPoint p = PanelToCanvas(X, Y);
    Image1MouseDown(button, shift, p.x(), p.y());
}

// A drag that ends over the panel completes like one that ends on the canvas.
void TForm1::Panel2MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    canvas_->SetHeldButtons(canvas_->HeldButtons() & ~Qt::MouseButtons(button));
    const QPoint p = PanelToCanvas(X, Y);
    Image1MouseUp(button, shift, p.x(), p.y());
}

}  // namespace zw
