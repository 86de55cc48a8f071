// The template as one JSON object (UTF-8), streamed straight to the output.
#pragma once

#include <ostream>

#include "model/Template.h"

namespace zw {

// The object and a line break.
void WriteTemplateJson(std::ostream& os, const TRmg& t);

}  // namespace zw
