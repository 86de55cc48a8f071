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
    std::string id;                           // stable: "players", "zone-dialog", ...
    Severity severity = Severity::Warning;
    std::vector<FindingArgument> arguments;
    std::string message;                      // UTF-8; a line break is one CR
    std::vector<int> zones;                   // 0-based indexes into Zones
    std::vector<int> connections;             // 0-based indexes into Connections

    // The value of argument `name`, empty when there is none.
    std::string Argument(const std::string& name) const;
};

// The ids, as scripts rely on them.
namespace finding_id {
inline constexpr const char* kPlayers = "players";
inline constexpr const char* kZoneDialog = "zone-dialog";
inline constexpr const char* kName = "name";
inline constexpr const char* kSizeRange = "size-range";
inline constexpr const char* kUnreachable = "unreachable";
inline constexpr const char* kIsolated = "isolated";
inline constexpr const char* kSelfConnection = "self-connection";
inline constexpr const char* kDuplicateConnection = "duplicate-connection";
inline constexpr const char* kNeverExists = "never-exists";
inline constexpr const char* kPassageNever = "passage-never";
inline constexpr const char* kTerrainWithoutTown = "terrain-without-town";
inline constexpr const char* kNoMonsterTypes = "no-monster-types";
inline constexpr const char* kEmptyTreasure = "empty-treasure";
inline constexpr const char* kOverlap = "overlap";
inline constexpr const char* kUnbalanced = "unbalanced";
inline constexpr const char* kImportLoss = "import-loss";
inline constexpr const char* kSymmetry = "symmetry";
inline constexpr const char* kSymmetryIncomplete = "symmetry-incomplete";
}  // namespace finding_id

}  // namespace zw
