/*
 * Holds the label arrays and preset tables, each indexed by stored value or list position, plus
 * the functions that turn a size, guard or treasure group into the category or preset index these
 * tables describe. The texts are only marked with QT_TRANSLATE_NOOP, which leaves them
 * untranslated, so SizeLabel and GuardLabel translate when called, in context "Tables". Treasure
 * presets are not stored row by row: they are generated from five value bands and three densities,
 * and TreasurePresetValues and TreasurePresetIndex compute the same index from them in opposite
 * directions.
 */
#include "model/Tables.h"

#include <QtGlobal>

#include "i18n/Translate.h"

namespace zw {

// Nothing here checks bounds, so a stored value read from a file must go through the Effective
// functions of Ranges.h before it indexes one of these arrays.
const std::array<const char*, 3> ZoneKindNames = {QT_TRANSLATE_NOOP("Tables", "Основная локация игрока"),
                                                  QT_TRANSLATE_NOOP("Tables", "Сокровищница"),
                                                  QT_TRANSLATE_NOOP("Tables", "Перекресток")};
const std::array<const char*, 4> TownModeNames = {
    QT_TRANSLATE_NOOP("Tables", "Нет городов"), QT_TRANSLATE_NOOP("Tables", "Один город без форта"),
    QT_TRANSLATE_NOOP("Tables", "Один город с фортом"), QT_TRANSLATE_NOOP("Tables", "Настроить подробно")};
const std::array<const char*, 4> MonsterStrengthNames = {
    QT_TRANSLATE_NOOP("Tables", "Нет"), QT_TRANSLATE_NOOP("Tables", "Слабые"), QT_TRANSLATE_NOOP("Tables", "Средние"),
    QT_TRANSLATE_NOOP("Tables", "Сильные")};
const std::array<const char*, 3> ExistenceModeNames = {
    QT_TRANSLATE_NOOP("Tables", "Условие отсутствует"),
    QT_TRANSLATE_NOOP("Tables", "Существует только вместе с владельцем"),
    QT_TRANSLATE_NOOP("Tables", "Настроить условие подробно")};
const std::array<const char*, 3> PassageKindNames = {QT_TRANSLATE_NOOP("Tables", "Обычный"),
                                                     QT_TRANSLATE_NOOP("Tables", "Широкий (очень)"),
                                                     QT_TRANSLATE_NOOP("Tables", "Страж прохода")};
const std::array<const char*, 7> PlayerCountNames = {
    QT_TRANSLATE_NOOP("Tables", "Два игрока"),    QT_TRANSLATE_NOOP("Tables", "Три игрока"),
    QT_TRANSLATE_NOOP("Tables", "Четыре игрока"), QT_TRANSLATE_NOOP("Tables", "Пять игроков"),
    QT_TRANSLATE_NOOP("Tables", "Шесть игроков"), QT_TRANSLATE_NOOP("Tables", "Семь игроков"),
    QT_TRANSLATE_NOOP("Tables", "Восемь игроков")};
const std::array<const char*, 2> PlayerKindNames = {QT_TRANSLATE_NOOP("Tables", "Человек или комп"),
                                                    QT_TRANSLATE_NOOP("Tables", "Комп")};

const std::array<const char*, 9> FactionNames = {
    QT_TRANSLATE_NOOP("Tables", "Замок"),      QT_TRANSLATE_NOOP("Tables", "Бастион"),
    QT_TRANSLATE_NOOP("Tables", "Башня"),      QT_TRANSLATE_NOOP("Tables", "Инферно"),
    QT_TRANSLATE_NOOP("Tables", "Некрополис"), QT_TRANSLATE_NOOP("Tables", "Темница"),
    QT_TRANSLATE_NOOP("Tables", "Цитадель"),   QT_TRANSLATE_NOOP("Tables", "Крепость"),
    QT_TRANSLATE_NOOP("Tables", "Сопряжение")};
const std::array<const char*, 8> TerrainNames = {
    QT_TRANSLATE_NOOP("Tables", "Грязь"),      QT_TRANSLATE_NOOP("Tables", "Песок"),
    QT_TRANSLATE_NOOP("Tables", "Трава"),      QT_TRANSLATE_NOOP("Tables", "Снег"),
    QT_TRANSLATE_NOOP("Tables", "Болото"),     QT_TRANSLATE_NOOP("Tables", "Камни"),
    QT_TRANSLATE_NOOP("Tables", "Подземелье"), QT_TRANSLATE_NOOP("Tables", "Лава")};
const std::array<const char*, 7> ResourceNames = {
    QT_TRANSLATE_NOOP("Tables", "Дерево"),    QT_TRANSLATE_NOOP("Tables", "Ртуть"),
    QT_TRANSLATE_NOOP("Tables", "Руда"),      QT_TRANSLATE_NOOP("Tables", "Сера"),
    QT_TRANSLATE_NOOP("Tables", "Кристаллы"), QT_TRANSLATE_NOOP("Tables", "Др. камни"),
    QT_TRANSLATE_NOOP("Tables", "Золото")};

const std::array<uint32_t, 9> PlayerColors = {0x000000, 0xFF0000, 0x0000FF, 0x804000, 0x008000,
                                              0xFF8000, 0x800080, 0x00FFFF, 0xFF0080};
const std::array<const char*, 9> PlayerColorNames = {"",
                                                     QT_TRANSLATE_NOOP("Tables", "красный"),
                                                     QT_TRANSLATE_NOOP("Tables", "синий"),
                                                     QT_TRANSLATE_NOOP("Tables", "коричневый"),
                                                     QT_TRANSLATE_NOOP("Tables", "зеленый"),
                                                     QT_TRANSLATE_NOOP("Tables", "оранжевый"),
                                                     QT_TRANSLATE_NOOP("Tables", "фиолетовый"),
                                                     QT_TRANSLATE_NOOP("Tables", "бирюзовый"),
                                                     QT_TRANSLATE_NOOP("Tables", "розовый")};
const std::array<const char*, 9> OwnerNames = {QT_TRANSLATE_NOOP("Tables", "Никто"),
                                               QT_TRANSLATE_NOOP("Tables", "Игрок 1 (красный)"),
                                               QT_TRANSLATE_NOOP("Tables", "Игрок 2 (синий)"),
                                               QT_TRANSLATE_NOOP("Tables", "Игрок 3 (коричневый)"),
                                               QT_TRANSLATE_NOOP("Tables", "Игрок 4 (зеленый)"),
                                               QT_TRANSLATE_NOOP("Tables", "Игрок 5 (оранжевый)"),
                                               QT_TRANSLATE_NOOP("Tables", "Игрок 6 (фиолетовый)"),
                                               QT_TRANSLATE_NOOP("Tables", "Игрок 7 (бирюзовый)"),
                                               QT_TRANSLATE_NOOP("Tables", "Игрок 8 (розовый)")};

// Each preset lies in its own category, so the eight presets map one to one onto the eight names:
// 5 is below 6 (category 0), 7 passes 6 only (1), 14 passes 6, 8 and 12 (3), and 40 passes all
// seven thresholds (7).
const std::array<int32_t, 8> SizePresets = {5, 7, 10, 14, 18, 23, 30, 40};
const std::array<int32_t, 7> SizeCategoryThresholds = {6, 8, 12, 16, 20, 26, 35};
const std::array<const char*, 8> SizeCategoryNames = {
    QT_TRANSLATE_NOOP("Tables", "Очень маленький"), QT_TRANSLATE_NOOP("Tables", "Маленький"),
    QT_TRANSLATE_NOOP("Tables", "Ниже среднего"),   QT_TRANSLATE_NOOP("Tables", "Средний"),
    QT_TRANSLATE_NOOP("Tables", "Выше среднего"),   QT_TRANSLATE_NOOP("Tables", "Большой"),
    QT_TRANSLATE_NOOP("Tables", "Очень большой"),   QT_TRANSLATE_NOOP("Tables", "Огромный")};

// Counts the thresholds strictly below size, which gives the number of boundaries passed because
// the thresholds rise. A size equal to a threshold stays in the lower category: 6 gives 0, 7 gives
// 1. Any int gives 0..7, negatives 0 and huge values 7, so indexing SizeCategoryNames with the
// result stays in range.
int SizeCategory(int32_t size) {
    int n = 0;
    for (int32_t t : SizeCategoryThresholds)
        if (t < size)
            ++n;
    return n;
}

// Even an out-of-range size gets a name, because SizeCategory never leaves 0..7; the number shown
// is the raw stored size.
std::string SizeLabel(int32_t size) {
    return translate("Tables", SizeCategoryNames[SizeCategory(size)]) + " (" + std::to_string(size) + ")";
}

// Presets against thresholds: 0 gives level 0 (0 < 0 is false), 2000 gives 1, 3000 gives 2, 4500
// gives 3 and 12500 gives 7. Level 8 is reached only above 15000, which no preset is.
const std::array<int32_t, 8> GuardPresets = {0, 2000, 3000, 4500, 6000, 8000, 10000, 12500};
const std::array<int32_t, 8> GuardLevelThresholds = {0, 2000, 3500, 5000, 7000, 9000, 11500, 15000};
const std::array<const char*, 9> GuardLevelNames = {
    QT_TRANSLATE_NOOP("Tables", "Нет охраны"),       QT_TRANSLATE_NOOP("Tables", "Очень слабая"),
    QT_TRANSLATE_NOOP("Tables", "Слабая"),           QT_TRANSLATE_NOOP("Tables", "Ниже средней"),
    QT_TRANSLATE_NOOP("Tables", "Средняя"),          QT_TRANSLATE_NOOP("Tables", "Выше средней"),
    QT_TRANSLATE_NOOP("Tables", "Сильная"),          QT_TRANSLATE_NOOP("Tables", "Очень сильная"),
    QT_TRANSLATE_NOOP("Tables", "Почти неубиваемая")};

// The same strict counting as SizeCategory: a guard equal to a threshold keeps the lower level,
// and any int gives 0..8.
int GuardLevelOf(int32_t guard) {
    int n = 0;
    for (int32_t t : GuardLevelThresholds)
        if (t < guard)
            ++n;
    return n;
}

std::string GuardLabel(int32_t guard) {
    return translate("Tables", GuardLevelNames[GuardLevelOf(guard)]) + " (" + std::to_string(guard) + ")";
}

// Index 0 stands for custom values, 1 for the group set to (0, 0, 0), and 2..14 for band times
// density as generated below.
const std::array<const char*, 15> TreasurePresetLabels = {QT_TRANSLATE_NOOP("Tables", "Настроить..."),
                                                          QT_TRANSLATE_NOOP("Tables", "Группа отсутствует"),
                                                          QT_TRANSLATE_NOOP("Tables", "Бедные сокровища, мало"),
                                                          QT_TRANSLATE_NOOP("Tables", "Бедные сокровища, средне"),
                                                          QT_TRANSLATE_NOOP("Tables", "Бедные сокровища, много"),
                                                          QT_TRANSLATE_NOOP("Tables", "Средние сокровища, мало"),
                                                          QT_TRANSLATE_NOOP("Tables", "Средние сокровища, средне"),
                                                          QT_TRANSLATE_NOOP("Tables", "Средние сокровища, много"),
                                                          QT_TRANSLATE_NOOP("Tables", "Богатые сокровища, мало"),
                                                          QT_TRANSLATE_NOOP("Tables", "Богатые сокровища, средне"),
                                                          QT_TRANSLATE_NOOP("Tables", "Богатые сокровища, много"),
                                                          QT_TRANSLATE_NOOP("Tables", "Особые сокровища, мало"),
                                                          QT_TRANSLATE_NOOP("Tables", "Особые сокровища, средне"),
                                                          QT_TRANSLATE_NOOP("Tables", "Особые сокровища, много"),
                                                          QT_TRANSLATE_NOOP("Tables", "Очень богатые, мало")};

namespace {
// The Low and High of one treasure band, in the order of the preset rows.
struct Band {
    int32_t low, high;
};
// Band = (index - 2) / 3. Five bands times three densities would give indices 2..16, but the
// labels stop at 14, so the last band has a preset only for its first density.
constexpr std::array<Band, 5> kTreasureBands = {
    {{500, 3000}, {3000, 6000}, {10000, 15000}, {100, 500}, {20000, 30000}}};
// Density = (index - 2) % 3.
constexpr std::array<int32_t, 3> kTreasureDensities = {1, 6, 9};
}  // namespace

// Index 7: (7 - 2) / 3 = 1 picks {3000, 6000} and (7 - 2) % 3 = 2 picks density 9, giving {3000,
// 6000, 9}. Index 14 gives {20000, 30000, 1}. Index 1 and anything outside 2..14 give {0, 0, 0}.
TTreasure TreasurePresetValues(int index) {
    if (index < 2 || index > 14)
        return {0, 0, 0};
    const Band& b = kTreasureBands[(index - 2) / 3];
    return {b.low, b.high, kTreasureDensities[(index - 2) % 3]};
}

// Searches density first, then band, and rebuilds the index as 2 + 3 * band + density. {3000,
// 6000, 6} gives 2 + 3 + 1 = 6; {20000, 30000, 6} would give 15, so the range check rejects it and
// the result is 0. Only an all-zero group gives 1, and every other group gives 0 (custom).
int TreasurePresetIndex(const TTreasure& g) {
    for (int d = 0; d < 3; ++d) {
        if (g.Density != kTreasureDensities[d])
            continue;
        for (int band = 0; band < 5; ++band) {
            if (g.Low == kTreasureBands[band].low && g.High == kTreasureBands[band].high) {
                int index = 2 + 3 * band + d;
                if (index <= 14)
                    return index;
            }
        }
    }
    if (g.Low == 0 && g.High == 0 && g.Density == 0)
        return 1;
    return 0;
}

// The list order matches MapSizeCode's item: even items have one level, odd items two, and each
// pair grows the side by 36.
const std::array<const char*, 8> MapSizeNames = {
    QT_TRANSLATE_NOOP("Tables", "36х36х1"),   QT_TRANSLATE_NOOP("Tables", "36х36х2"),
    QT_TRANSLATE_NOOP("Tables", "72х72х1"),   QT_TRANSLATE_NOOP("Tables", "72х72х2"),
    QT_TRANSLATE_NOOP("Tables", "108х108х1"), QT_TRANSLATE_NOOP("Tables", "108х108х2"),
    QT_TRANSLATE_NOOP("Tables", "144х144х1"), QT_TRANSLATE_NOOP("Tables", "144х144х2")};

// Item 5: side = 5 / 2 + 1 = 3, levels = 5 % 2 + 1 = 2, code 3 * 3 * 2 = 18. Item 0 gives 1 and
// item 7 gives 4 * 4 * 2 = 32.
int32_t MapSizeCode(int item) {
    int32_t side = item / 2 + 1;
    return side * side * (item % 2 + 1);
}

}  // namespace zw
