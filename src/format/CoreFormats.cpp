/*
 * Registers the two core formats, the template table and the project file, in that order.
 */
#include "format/CoreFormats.h"

#include "format/project/ProjectFormat.h"
#include "format/sod-table/SodTableFormat.h"

namespace zw {

void RegisterCoreFormats(FormatRegistry& registry) {
    registry.Add(std::make_unique<SodTableFormat>());
    registry.Add(std::make_unique<ProjectFormat>());
}

}  // namespace zw
