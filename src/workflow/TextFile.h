// Reading a text file the user may have saved in either of the encodings
// the program's files come in.
#pragma once

#include <string_view>

#include <QString>

namespace zw {

// Text file bytes as text: UTF-8 (with or without its byte order mark) when
// they are valid UTF-8, Windows-1251 otherwise.
QString DecodeTextFile(std::string_view bytes);

}  // namespace zw
