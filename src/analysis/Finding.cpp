/*
 * Names severities for output and looks up a finding's arguments by name.
 */
#include "analysis/Finding.h"

namespace zw {

const char* SeverityName(Severity s) {
    switch (s) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Info:
        return "info";
    }
    // Reached only for a value outside the three enumerators.
    return "info";
}

std::string Finding::Argument(const std::string& name) const {
    // With repeated names, the first match wins.
    for (const FindingArgument& a : arguments)
        if (a.name == name)
            return a.value;
    return {};
}

}  // namespace zw
