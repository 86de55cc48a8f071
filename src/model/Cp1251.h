// Windows-1251 <-> UTF-8.
//
// Every byte decodes to one character and encodes back to itself; the byte
// 0x98, which the code page leaves undefined, maps to U+0098.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zw {

std::string Cp1251ToUtf8(std::string_view bytes);

// nullopt when the text is not valid UTF-8 or holds a character that
// Windows-1251 cannot represent.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

bool IsValidUtf8(std::string_view text);

// Appends code point c (at most U+10FFFF) to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace zw
