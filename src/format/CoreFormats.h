// The core's formats: the game's template table and the project file.
#pragma once

#include "format/FormatRegistry.h"

namespace zw {

void RegisterCoreFormats(FormatRegistry& registry);

}  // namespace zw
