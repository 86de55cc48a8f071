// The template document: the template, its zones and connections.
//
// TZone (164 bytes), TConnection (236 bytes) and TPassage (28 bytes) are
// stored byte for byte in project files; their on-disk layout is produced by
// the serialisers in RecordLayout.h, never by copying these structs' memory.
// Reserved bytes are kept as read so that a loaded record is written back
// unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zw {

struct TTreasure {
    int32_t Low = 0;
    int32_t High = 0;
    int32_t Density = 0;
    bool operator==(const TTreasure&) const = default;
};

struct TZone {
    int32_t ZoneKind = 0;  // 0 start zone, 1 treasure zone, 2 junction
    int32_t Size = 0;
    int32_t Owner = 0;     // 0 nobody, 1..8 player
    int32_t TownMode = 0;  // 0 none, 1 town, 2 town with fort, 3 detailed
    int32_t PlayerCastles = 0;
    int32_t PlayerTowns = 0;
    int32_t NeutralCastles = 0;
    int32_t NeutralTowns = 0;
    bool TownsSameType = false;
    std::array<bool, 9> TownTypes{};  // faction order
    std::array<uint8_t, 2> Reserved42{};
    std::array<int32_t, 7> Mines{};  // resource order
    bool TerrainMatchesTown = false;
    std::array<bool, 8> Terrains{};  // terrain order
    std::array<uint8_t, 3> Reserved81{};
    int32_t MonsterStrength = 0;  // 0 none .. 3 strong
    bool MonstersMatchTown = false;
    std::array<bool, 10> MonsterTypes{};  // neutral, then faction order
    uint8_t Reserved99 = 0;
    std::array<TTreasure, 3> Treasure{};
    int32_t ExistenceMode = 0;  // 0 always, 1 with owner, 2 custom numbers
    int32_t MinHumans = 0;
    int32_t MaxHumans = 0;
    int32_t MinTotal = 0;
    int32_t MaxTotal = 0;
    int32_t GridX = 0;
    int32_t GridY = 0;
    bool operator==(const TZone&) const = default;
};

struct TPassage {
    int32_t PassageKind = 0;  // 0 ordinary, 1 wide, 2 border guard
    int32_t GuardStrength = 0;
    bool AutoConditions = false;
    std::array<uint8_t, 3> Reserved9{};
    int32_t MinHumans = 0;
    int32_t MaxHumans = 0;
    int32_t MinTotal = 0;
    int32_t MaxTotal = 0;
    bool operator==(const TPassage&) const = default;
};

constexpr int kMaxPassages = 8;

struct TConnection {
    int32_t ZoneA = 0;
    int32_t ZoneB = 0;
    int32_t PassageCount = 1;
    std::array<TPassage, kMaxPassages> Passages{};
    bool operator==(const TConnection&) const = default;
};

struct TRmg {
    std::string Name;  // UTF-8
    int32_t MinSize = 0;
    int32_t MaxSize = 0;
    int32_t PlayerCountIndex = 0;          // players - 2
    std::array<int32_t, 8> PlayerKinds{};  // 0 human or computer, 1 computer only
    std::vector<TZone> Zones;
    std::vector<TConnection> Connections;
    bool operator==(const TRmg&) const = default;
};

constexpr int kZoneRecordSize = 164;
constexpr int kPassageRecordSize = 28;
constexpr int kConnectionRecordSize = 236;

extern const TRmg DefaultTemplate;
extern const TZone DefaultZone;
extern const TConnection DefaultConnection;

}  // namespace zw
