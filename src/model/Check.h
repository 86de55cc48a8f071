// The players' consistency check run before compiling.
#pragma once

#include <string>

#include "model/Result.h"
#include "model/Template.h"

namespace zw {

// Tests the rules in their order and stops at the first failure
// (ErrorKind::CheckFailed; its message has a CR line break).
Result<> chkerror(const TRmg& t);

extern const char* const kCheckPassedMessage;  // "Ошибок не обнаружено"

}  // namespace zw
