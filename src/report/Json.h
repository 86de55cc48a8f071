// Writing JSON straight to an output stream: strings, numbers and the
// one-line arrays the commands share.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace zw {

// A JSON string; the text is UTF-8 and passes as it is, apart from quotes,
// backslashes and control characters (CR as \r).
void JsonString(std::ostream& os, std::string_view utf8);

// The shortest decimal that reads back as `v`: "1500", "1500.5".
std::string DecimalText(double v);

// DecimalText, or null for a value that is not a number.
void JsonNumber(std::ostream& os, double v);

// [a, b, c] on one line; `f(os, element)` writes an element.
template <typename Seq, typename F>
void JsonInlineArray(std::ostream& os, const Seq& seq, F f) {
    os << '[';
    bool first = true;
    for (const auto& v : seq) {
        if (!first)
            os << ", ";
        first = false;
        f(os, v);
    }
    os << ']';
}

}  // namespace zw
