// Texts of the core for the user: Russian sources through Qt's translation,
// handed out as UTF-8. The translation tools find every call by its form,
// translate("Context", "literal"), so the context and the source text are
// always literals at the call, and the values go in afterwards:
//
//   WithArgs(translate("FileIo", "Не удалось открыть файл %1: %2"), {path, reason})
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zw {

// The translation of `source` in `context`.
std::string translate(const char* context, const char* source);

// Called after translators are installed or removed, so translate() looks
// every text up afresh.
void TranslationsChanged();

// `text` with %1, %2, ... replaced by `args` in order, in one pass: a value
// holding "%2" stays as it is.
std::string WithArgs(const std::string& text, std::initializer_list<std::string_view> args);

}  // namespace zw
