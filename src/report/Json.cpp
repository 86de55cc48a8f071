/*
 * Writes JSON scalars to a stream. JsonString escapes its input byte by byte. JsonNumber writes
 * the shortest decimal that reads back as a finite double, and null for any other value. The
 * decimal text comes from DecimalText, which callers can also use outside JSON.
 */
#include "report/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zw {

void JsonString(std::ostream& os, std::string_view utf8) {
    os << '"';
    // Bytes of 0x80 and above pass unchanged, so multi-byte UTF-8 sequences stay whole.
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            os << "\\\"";
            break;
        case '\\':
            os << "\\\\";
            break;
        case '\n':
            os << "\\n";
            break;
        case '\r':
            os << "\\r";
            break;
        case '\t':
            os << "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04X", c);
                os << buf;
            } else {
                os << ch;
            }
        }
    }
    os << '"';
}

std::string DecimalText(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // If to_chars fails, to_string gives a fixed six-decimal text instead.
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

void JsonNumber(std::ostream& os, double v) {
    if (std::isfinite(v))
        os << DecimalText(v);
    else
        os << "null";
}

}  // namespace zw
