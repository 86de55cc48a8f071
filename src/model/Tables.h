// Enumeration labels and preset tables shared by the dialogs, the hover
// panel, the renderer and the game table. All texts are UTF-8 Russian
// sources; their users translate them in the context "Tables".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Template.h"

namespace zw {

// Enumeration labels, index = stored value.
extern const std::array<const char*, 3> ZoneKindNames;         // "Основная локация игрока", ...
extern const std::array<const char*, 4> TownModeNames;         // "Нет городов", ...
extern const std::array<const char*, 4> MonsterStrengthNames;  // "Нет", "Слабые", ...
extern const std::array<const char*, 3> ExistenceModeNames;    // "Условие отсутствует", ...
extern const std::array<const char*, 3> PassageKindNames;      // "Обычный", ...
extern const std::array<const char*, 7> PlayerCountNames;      // "Два игрока" .. "Восемь игроков"
extern const std::array<const char*, 2> PlayerKindNames;       // "Человек или комп", "Комп"

// Orders of the flag and count arrays.
extern const std::array<const char*, 9> FactionNames;   // TownTypes, MonsterTypes[1..9]
extern const std::array<const char*, 8> TerrainNames;   // Terrains
extern const std::array<const char*, 7> ResourceNames;  // Mines

// Players, indexed by player number 1..8; entry 0 is unused (colour) / empty (name).
// Colours are 0xRRGGBB.
extern const std::array<uint32_t, 9> PlayerColors;
extern const std::array<const char*, 9> PlayerColorNames;
// "Никто", "Игрок 1 (красный)", ... "Игрок 8 (розовый)"
extern const std::array<const char*, 9> OwnerNames;

// Zone sizes.
extern const std::array<int32_t, 8> SizePresets;             // 5, 7, 10, 14, 18, 23, 30, 40
extern const std::array<int32_t, 7> SizeCategoryThresholds;  // 6, 8, 12, 16, 20, 26, 35
extern const std::array<const char*, 8> SizeCategoryNames;
int SizeCategory(int32_t size);       // 0..7
std::string SizeLabel(int32_t size);  // "Средний (14)"

// Guards.
extern const std::array<int32_t, 8> GuardPresets;          // 0, 2000, ... 12500
extern const std::array<int32_t, 8> GuardLevelThresholds;  // 0, 2000, 3500, ... 15000
extern const std::array<const char*, 9> GuardLevelNames;
int GuardLevelOf(int32_t guard);        // 0..8
std::string GuardLabel(int32_t guard);  // "Средняя (6000)"

// Treasure presets, index 0 "Настроить..." .. 14.
extern const std::array<const char*, 15> TreasurePresetLabels;
TTreasure TreasurePresetValues(int index);  // index 1..14; anything else gives (0, 0, 0)
int TreasurePresetIndex(const TTreasure& group);

// Map sizes of the template dialog, in list order: "36х36х1" .. "144х144х2".
extern const std::array<const char*, 8> MapSizeNames;
int32_t MapSizeCode(int item);  // ((i div 2) + 1)^2 * ((i mod 2) + 1)

}  // namespace zw
