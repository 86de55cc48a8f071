#include "model/Tables.h"

namespace zw {

const std::array<const char*, 3> ZoneKindNames = {
    "Основная локация игрока", "Сокровищница", "Перекресток"};
const std::array<const char*, 4> TownModeNames = {
    "Нет городов", "Один город без форта", "Один город с фортом", "Настроить подробно"};
const std::array<const char*, 4> MonsterStrengthNames = {"Нет", "Слабые", "Средние", "Сильные"};
const std::array<const char*, 3> ExistenceModeNames = {
    "Условие отсутствует", "Существует только вместе с владельцем", "Настроить условие подробно"};
const std::array<const char*, 3> PassageKindNames = {"Обычный", "Широкий (очень)", "Страж прохода"};
const std::array<const char*, 7> PlayerCountNames = {
    "Два игрока", "Три игрока", "Четыре игрока", "Пять игроков",
    "Шесть игроков", "Семь игроков", "Восемь игроков"};
const std::array<const char*, 2> PlayerKindNames = {"Человек или комп", "Комп"};

const std::array<const char*, 9> FactionNames = {
    "Замок", "Бастион", "Башня", "Инферно", "Некрополис",
    "Темница", "Цитадель", "Крепость", "Сопряжение"};
const std::array<const char*, 8> TerrainNames = {
    "Грязь", "Песок", "Трава", "Снег", "Болото", "Камни", "Подземелье", "Лава"};
const std::array<const char*, 7> ResourceNames = {
    "Дерево", "Ртуть", "Руда", "Сера", "Кристаллы", "Др. камни", "Золото"};

const std::array<uint32_t, 9> PlayerColors = {
    0x000000, 0xFF0000, 0x0000FF, 0x804000, 0x008000,
    0xFF8000, 0x800080, 0x00FFFF, 0xFF0080};
const std::array<const char*, 9> PlayerColorNames = {
    "", "красный", "синий", "коричневый", "зеленый",
    "оранжевый", "фиолетовый", "бирюзовый", "розовый"};
const std::array<const char*, 9> OwnerNames = {
    "Никто", "Игрок 1 (красный)", "Игрок 2 (синий)", "Игрок 3 (коричневый)",
    "Игрок 4 (зеленый)", "Игрок 5 (оранжевый)", "Игрок 6 (фиолетовый)",
    "Игрок 7 (бирюзовый)", "Игрок 8 (розовый)"};

const std::array<int32_t, 8> SizePresets = {5, 7, 10, 14, 18, 23, 30, 40};
const std::array<int32_t, 7> SizeCategoryThresholds = {6, 8, 12, 16, 20, 26, 35};
const std::array<const char*, 8> SizeCategoryNames = {
    "Очень маленький", "Маленький", "Ниже среднего", "Средний",
    "Выше среднего", "Большой", "Очень большой", "Огромный"};

int SizeCategory(int32_t size) {
    int n = 0;
    for (int32_t t : SizeCategoryThresholds)
        if (t < size) ++n;
    return n;
}

std::string SizeLabel(int32_t size) {
    return std::string(SizeCategoryNames[SizeCategory(size)]) + " (" + std::to_string(size) + ")";
}

const std::array<int32_t, 8> GuardPresets = {0, 2000, 3000, 4500, 6000, 8000, 10000, 12500};
const std::array<int32_t, 8> GuardLevelThresholds = {0, 2000, 3500, 5000, 7000, 9000, 11500, 15000};
const std::array<const char*, 9> GuardLevelNames = {
    "Нет охраны", "Очень слабая", "Слабая", "Ниже средней", "Средняя",
    "Выше средней", "Сильная", "Очень сильная", "Почти неубиваемая"};

int GuardLevelOf(int32_t guard) {
    int n = 0;
    for (int32_t t : GuardLevelThresholds)
        if (t < guard) ++n;
    return n;
}

std::string GuardLabel(int32_t guard) {
    return std::string(GuardLevelNames[GuardLevelOf(guard)]) + " (" + std::to_string(guard) + ")";
}

const std::array<const char*, 15> TreasurePresetLabels = {
    "Настроить...",
    "Группа отсутствует",
    "Бедные сокровища, мало",
    "Бедные сокровища, средне",
    "Бедные сокровища, много",
    "Средние сокровища, мало",
    "Средние сокровища, средне",
    "Средние сокровища, много",
    "Богатые сокровища, мало",
    "Богатые сокровища, средне",
    "Богатые сокровища, много",
    "Особые сокровища, мало",
    "Особые сокровища, средне",
    "Особые сокровища, много",
    "Очень богатые, мало"};

namespace {
struct Band { int32_t low, high; };
constexpr std::array<Band, 5> kTreasureBands = {{{500, 3000}, {3000, 6000}, {10000, 15000}, {100, 500}, {20000, 30000}}};
constexpr std::array<int32_t, 3> kTreasureDensities = {1, 6, 9};
}  // namespace

TTreasure TreasurePresetValues(int index) {
    if (index < 2 || index > 14) return {0, 0, 0};
    const Band& b = kTreasureBands[(index - 2) / 3];
    return {b.low, b.high, kTreasureDensities[(index - 2) % 3]};
}

int TreasurePresetIndex(const TTreasure& g) {
    for (int d = 0; d < 3; ++d) {
        if (g.Density != kTreasureDensities[d]) continue;
        for (int band = 0; band < 5; ++band) {
            if (g.Low == kTreasureBands[band].low && g.High == kTreasureBands[band].high) {
                int index = 2 + 3 * band + d;
                if (index <= 14) return index;
            }
        }
    }
    if (g.Low == 0 && g.High == 0 && g.Density == 0) return 1;
    return 0;
}

const std::array<const char*, 8> MapSizeNames = {
    "36х36х1", "36х36х2", "72х72х1", "72х72х2",
    "108х108х1", "108х108х2", "144х144х1", "144х144х2"};

int32_t MapSizeCode(int item) {
    int32_t side = item / 2 + 1;
    return side * side * (item % 2 + 1);
}

}  // namespace zw
