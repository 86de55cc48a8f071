// Texts in tests: readable failure output for QString, and UTF-8 literals.
#pragma once

#include <ostream>

#include <QString>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zw::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace zw::test
