// Zoom, pan, origin, the pan keys and the wheel.
#include <QToolButton>

#include <limits>

#include "editor/MainWindow.h"

namespace zw {

namespace {

// One node in a direction; the view stops at the ends of the 32-bit grid.
void PanStep(int32_t& origin, int step) {
    if (step < 0 && origin > std::numeric_limits<int32_t>::min()) --origin;
    if (step > 0 && origin < std::numeric_limits<int32_t>::max()) ++origin;
}

}  // namespace

void TForm1::SpeedButton12Click() {
    state_.View.ZoomLevel -= 1;
    UpdateZoomButtons();
    redraw();
}

void TForm1::SpeedButton13Click() {
    state_.View.ZoomLevel += 1;
    UpdateZoomButtons();
    redraw();
}

void TForm1::SpeedButton16Click() {
    PanStep(state_.View.ViewOriginY, -1);
    redraw();
}

void TForm1::SpeedButton17Click() {
    PanStep(state_.View.ViewOriginY, +1);
    redraw();
}

void TForm1::SpeedButton18Click() {
    PanStep(state_.View.ViewOriginX, -1);
    redraw();
}

void TForm1::SpeedButton19Click() {
    PanStep(state_.View.ViewOriginX, +1);
    redraw();
}

void TForm1::SpeedButton20Click() {
    state_.View.ViewOriginX = 0;
    state_.View.ViewOriginY = 0;
    redraw();
}

bool TForm1::FormKeyPress(const QString& typed) {
    if (typed.size() != 1)
        return false;
    // Latin letters and the Cyrillic letters on the same keys, either case.
    switch (typed.at(0).unicode()) {
    case u'W': case u'w': case u'Ц': case u'ц':
        SpeedButton16Click();
        return true;
    case u'S': case u's': case u'Ы': case u'ы':
        SpeedButton17Click();
        return true;
    case u'A': case u'a': case u'Ф': case u'ф':
        SpeedButton18Click();
        return true;
    case u'D': case u'd': case u'В': case u'в':
        SpeedButton19Click();
        return true;
    default:
        return false;
    }
}

void TForm1::FormMouseWheel(int delta) {
    if (delta > 0) {
        if (Button(12)->isEnabled())
            SpeedButton12Click();
    } else if (Button(13)->isEnabled()) {
        SpeedButton13Click();
    }
}

}  // namespace zw
