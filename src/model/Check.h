// The players' consistency check run before compiling.
#pragma once

#include <string>

#include "model/Template.h"

namespace zw {

struct CheckResult {
    bool ok = true;
    std::string message;  // the first failure (CR line break), empty when ok
};

// Tests the rules in their order and stops at the first failure.
CheckResult chkerror(const TRmg& t);

extern const char* const kCheckPassedMessage;  // "Ошибок не обнаружено"

}  // namespace zw
