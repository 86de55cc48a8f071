// One thing the analysis of a template found.
#pragma once

#include <string>
#include <vector>

namespace zw {

enum class Severity { Error, Warning, Info };

// "error", "warning", "info": the words scripts and the JSON output use.
const char* SeverityName(Severity s);

// A value shown in the message, by name. Zone, connection and passage
// numbers are given as the user sees them (1-based), like in the message.
struct FindingArgument {
    std::string name;
    std::string value;
    bool operator==(const FindingArgument&) const = default;
};

struct Finding {
    std::string id;  // the rule's (analysis/Rules.h): "players", ...
    Severity severity = Severity::Warning;
    std::vector<FindingArgument> arguments;
    std::string message;           // UTF-8; a line break is one CR
    std::vector<int> zones;        // 0-based indexes into Zones
    std::vector<int> connections;  // 0-based indexes into Connections

    // The value of argument `name`, empty when there is none.
    std::string Argument(const std::string& name) const;
};

}  // namespace zw
