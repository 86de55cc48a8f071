#include "format/CoreFormats.h"

#include "format/ProjectFormat.h"
#include "format/SodTableFormat.h"

namespace zw {

void RegisterCoreFormats(FormatRegistry& registry) {
    registry.Add(std::make_unique<SodTableFormat>());
    registry.Add(std::make_unique<ProjectFormat>());
}

}  // namespace zw
