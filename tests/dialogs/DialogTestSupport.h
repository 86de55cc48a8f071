// Shared pieces of the dialog tests: the application object, the scripted
// prompts, and focus arriving at and leaving a widget.
#pragma once

#include <QApplication>
#include <QFocusEvent>

#include "support/Application.h"
#include "support/FakePrompts.h"
#include "support/Strings.h"

namespace zw::test {

// Focus arriving at / leaving a widget, as the window system reports it.
inline void FocusIn(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}
inline void FocusOut(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

}  // namespace zw::test
