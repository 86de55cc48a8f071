#include "table/Compile.h"

#include <algorithm>

#include "model/Cp1251.h"
#include "model/Ranges.h"

namespace zw {

ExistenceNumbers AutoZoneConditions(const TRmg& t, int64_t a)
{
    const int64_t pci = t.PlayerCountIndex;
    const int players = EffectivePlayerCount(t);
    int32_t humans = 0;
    for (int p = 1; p <= players; ++p)
        if (t.PlayerKinds[static_cast<size_t>(p - 1)] == 0)
            ++humans;
    const int32_t totalRequired = (a != 0 && a <= pci + 2) ? static_cast<int32_t>(a + 2) : 2;
    return {1, humans, totalRequired, static_cast<int32_t>(std::clamp<int64_t>(pci + 2, INT32_MIN, INT32_MAX))};
}

std::array<int32_t, 4> ZoneTownCounts(const TZone& z)
{
    const bool owned = z.Owner > 0;
    switch (EffectiveTownMode(z.TownMode)) {
    case 1:
        return owned ? std::array<int32_t, 4>{1, 0, 0, 0} : std::array<int32_t, 4>{0, 0, 1, 0};
    case 2:
        return owned ? std::array<int32_t, 4>{0, 1, 0, 0} : std::array<int32_t, 4>{0, 0, 0, 1};
    case 3:
        return {z.PlayerTowns, z.PlayerCastles, z.NeutralTowns, z.NeutralCastles};
    default:
        return {0, 0, 0, 0};
    }
}

namespace {

void PutPositive(std::string& cell, int32_t value)
{
    if (value > 0)
        cell = IntText(value);
}

void WriteZone(TRmg& t, size_t i, TableRow& row)
{
    TZone& z = t.Zones[i];
    row[3] = std::to_string(i + 1);
    switch (EffectiveZoneKind(z.ZoneKind)) {
    case 0: {
        const bool computerOnly = IsPlayer(z.Owner) && t.PlayerKinds[static_cast<size_t>(z.Owner - 1)] != 0;
        row[computerOnly ? 5 : 4] = "x";
        break;
    }
    case 1:
        row[6] = "x";
        break;
    default:
        row[7] = "x";
        break;
    }
    row[8] = IntText(z.Size);
    if (z.ExistenceMode == 0 || z.ExistenceMode == 1) {
        const ExistenceNumbers n =
            AutoZoneConditions(t, z.ExistenceMode == 0 ? 0 : static_cast<int64_t>(z.Owner) - 2);
        z.MinHumans = n[0];
        z.MaxHumans = n[1];
        z.MinTotal = n[2];
        z.MaxTotal = n[3];
    }
    row[9] = IntText(z.MinHumans);
    row[10] = IntText(z.MaxHumans);
    row[11] = IntText(z.MinTotal);
    row[12] = IntText(z.MaxTotal);
    PutPositive(row[13], z.Owner);
    const std::array<int32_t, 4> towns = ZoneTownCounts(z);
    PutPositive(row[14], towns[0]);
    PutPositive(row[15], towns[1]);
    PutPositive(row[18], towns[2]);
    PutPositive(row[19], towns[3]);
    if (z.TownMode == 3 && z.TownsSameType)
        row[22] = "x";
    for (size_t k = 0; k < 9; ++k)
        row[23 + k] = MarkText(z.TownTypes[k]);
    for (size_t k = 0; k < 7; ++k)
        PutPositive(row[32 + k], z.Mines[k]);
    if (z.TerrainMatchesTown)
        row[46] = "x";
    else
        for (size_t k = 0; k < 8; ++k)
            row[47 + k] = MarkText(z.Terrains[k]);
    const int strength = EffectiveMonsterStrength(z.MonsterStrength);
    row[55] = MonsterStrengthWords[static_cast<size_t>(strength)];
    if (strength != 0) {
        if (z.MonstersMatchTown)
            row[56] = "x";
        else
            for (size_t k = 0; k < 10; ++k)
                row[57 + k] = MarkText(z.MonsterTypes[k]);
    }
    for (size_t g = 0; g < 3; ++g) {
        row[67 + 3 * g] = IntText(z.Treasure[g].Low);
        row[68 + 3 * g] = IntText(z.Treasure[g].High);
        row[69 + 3 * g] = IntText(z.Treasure[g].Density);
    }
}

void WritePassage(TRmg& t, TConnection& c, size_t k, TableRow& row)
{
    TPassage& p = c.Passages[k];
    const int64_t a = c.ZoneA, b = c.ZoneB;
    row[76] = std::to_string(std::min(a, b) + 1);
    row[77] = std::to_string(std::max(a, b) + 1);
    switch (EffectivePassageKind(p.PassageKind)) {
    case 0:
        row[78] = IntText(p.GuardStrength);
        break;
    case 1:
        row[79] = "x";
        break;
    default:
        row[80] = "x";
        break;
    }
    // A connection whose ends name no zone keeps the numbers it holds.
    if (p.AutoConditions && HasValidEnds(t, c)) {
        const TZone& za = t.Zones[static_cast<size_t>(c.ZoneA)];
        const TZone& zb = t.Zones[static_cast<size_t>(c.ZoneB)];
        p.MinHumans = std::max(za.MinHumans, zb.MinHumans);
        p.MaxHumans = std::min(za.MaxHumans, zb.MaxHumans);
        p.MinTotal = std::max(za.MinTotal, zb.MinTotal);
        p.MaxTotal = std::min(za.MaxTotal, zb.MaxTotal);
    }
    row[81] = IntText(p.MinHumans);
    row[82] = IntText(p.MaxHumans);
    row[83] = IntText(p.MinTotal);
    row[84] = IntText(p.MaxTotal);
}

}  // namespace

std::vector<TableRow> BuildTemplateRows(TRmg& t, std::string_view nameCp1251)
{
    size_t passages = 0;
    for (const TConnection& c : t.Connections)
        passages += static_cast<size_t>(EffectivePassageCount(c));
    const size_t rowCount = std::max<size_t>({1, t.Zones.size(), passages});
    std::vector<TableRow> rows(rowCount);
    rows[0][0] = std::string(nameCp1251);
    rows[0][1] = IntText(t.MinSize);
    rows[0][2] = IntText(t.MaxSize);
    for (size_t i = 0; i < t.Zones.size(); ++i)
        WriteZone(t, i, rows[i]);
    size_t r = 0;
    for (TConnection& c : t.Connections) {
        const int count = EffectivePassageCount(c);
        for (int k = 0; k < count; ++k)
            WritePassage(t, c, static_cast<size_t>(k), rows[r++]);
    }
    return rows;
}

bool TableName(std::string_view utf8, std::string& cp1251, std::string& error)
{
    if (utf8.empty()) {
        error = "Название шаблона не может быть пустым.";
        return false;
    }
    if (utf8.find_first_of("\t\r\n") != std::string_view::npos) {
        error = "Название шаблона не может содержать табуляцию или перевод строки.";
        return false;
    }
    std::optional<std::string> bytes = Utf8ToCp1251(utf8);
    if (!bytes) {
        error = "Название шаблона содержит символы, которых нет в кодировке Windows-1251.";
        return false;
    }
    if (bytes->size() > kMaxTemplateNameBytes) {
        error = "Название шаблона длиннее " + std::to_string(kMaxTemplateNameBytes) +
                " байт: игра его не найдёт в таблице.";
        return false;
    }
    cp1251 = std::move(*bytes);
    return true;
}

}  // namespace zw
