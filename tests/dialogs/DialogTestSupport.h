// Shared pieces of the dialog tests: the application object and a Prompts
// that answers from a script and records what it was shown.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QString>

#include <deque>
#include <vector>

#include "../support/ScriptedPrompts.h"

#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zw::test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "zw_dialog_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing a QApplication down from a static destructor
    // runs after Qt's own statics are gone and crashes at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline QString U(const char* s) { return QString::fromUtf8(s); }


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
