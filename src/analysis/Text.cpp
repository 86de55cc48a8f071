/*
 * Turns source texts and index lists into the user-facing strings of the analysis' messages,
 * through the translation context "Analysis".
 */
#include "analysis/Text.h"

#include "i18n/Translate.h"

namespace zw::analysis {

std::string Tr(const char* source, std::initializer_list<std::string_view> args) {
    return WithArgs(translate("Analysis", source), args);
}

namespace {

std::string Join(const std::vector<int>& values, int add) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            s += ", ";
        // Widened to 64 bits so adding 1 cannot overflow an int; {0, 2, 11} with add 1 gives "1,
        // 3, 12".
        s += std::to_string(int64_t{values[i]} + add);
    }
    return s;
}

}  // namespace

std::string NumberList(const std::vector<int>& indexes) { return Join(indexes, 1); }

std::string PlayerList(const std::vector<int>& players) { return Join(players, 0); }

}  // namespace zw::analysis
