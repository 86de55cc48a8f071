// Building the analysis' messages: Russian source texts through the
// translation (context "Analysis"), handed out as UTF-8. Callers mark each
// source text with QT_TRANSLATE_NOOP("Analysis", ...) so the translation
// tools find it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zw::analysis {

// The translation of `source` with %1, %2, ... replaced by `args` in order.
std::string Tr(const char* source, std::initializer_list<std::string_view> args = {});

// Zone or connection indexes as the user sees them: "3, 7, 12" (1-based).
std::string NumberList(const std::vector<int>& indexes);

// Player numbers as they are: "1, 2, 5".
std::string PlayerList(const std::vector<int>& players);

}  // namespace zw::analysis
