// The one application object of a test program, made on first use and never
// destroyed (tearing it down from a static destructor would run after Qt's
// own statics are gone). Its kind follows what the program links: widgets
// get a QApplication, the renderer a QGuiApplication, the rest a
// QCoreApplication.
#pragma once

#if __has_include(<QApplication>)
#include <QApplication>
#elif __has_include(<QGuiApplication>)
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif

namespace zw::test {

#if __has_include(<QApplication>)
using TestApplication = QApplication;
#elif __has_include(<QGuiApplication>)
using TestApplication = QGuiApplication;
#else
using TestApplication = QCoreApplication;
#endif

inline TestApplication& App() {
    static int argc = 1;
    static char name[] = "zw_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new TestApplication(argc, argv);
    return *app;
}

}  // namespace zw::test
