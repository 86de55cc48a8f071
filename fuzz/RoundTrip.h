// Shared by the fuzz targets: a template compiled into a small table must be
// listed under its name, and importing it must give back every cell that was
// written.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "model/Cp1251.h"
#include "model/Ranges.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFile.h"

namespace zwfuzz {

// Printing and then aborting makes the fuzzer record the input as a crash. Being noreturn, callers
// need no return after a failed check.
[[noreturn]] inline void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "%s %s\n", what, detail.c_str());
    std::abort();
}

using Cells = std::vector<long long>;

// Zero and negative values become 0. For example, -3 gives 0 and 4 gives 4.
inline long long Positive(int32_t v) { return v > 0 ? v : 0; }

// A zone as compiling writes it: every value is what its cell says.
inline Cells WrittenZone(const zw::TRmg& t, const zw::TZone& z) {
    // The cells are pushed in the same order as ReadZone pushes the read fields, because the two
    // vectors are compared whole.
    Cells c = {
        zw::EffectiveZoneKind(z.ZoneKind), z.Size, z.MinHumans, z.MaxHumans, z.MinTotal, z.MaxTotal, Positive(z.Owner)};
    for (int32_t n : zw::ZoneTownCounts(z))
        c.push_back(Positive(n));
    // The same-type flag is expected back only when the town mode is 3; otherwise a 0 is expected.
    c.push_back(z.TownMode == 3 && z.TownsSameType);
    for (bool b : z.TownTypes)
        c.push_back(b);
    for (int32_t n : z.Mines)
        c.push_back(Positive(n));
    c.push_back(z.TerrainMatchesTown);
    for (bool b : z.Terrains)
        c.push_back(b && !z.TerrainMatchesTown);
    // With an effective strength of 0, both the match-town flag and every monster type are
    // expected back as false.
    const int strength = zw::EffectiveMonsterStrength(z.MonsterStrength);
    c.push_back(strength);
    c.push_back(strength != 0 && z.MonstersMatchTown);
    for (bool b : z.MonsterTypes)
        c.push_back(b && strength != 0 && !z.MonstersMatchTown);
    for (const zw::TTreasure& g : z.Treasure)
        c.insert(c.end(), {g.Low, g.High, g.Density});
    // Expected only for an effective kind-0 zone owned by a player whose PlayerKinds entry is
    // nonzero. For example, owner 3 reads PlayerKinds[2].
    const bool computerOnly = zw::EffectiveZoneKind(z.ZoneKind) == 0 && zw::IsPlayer(z.Owner) &&
                              t.PlayerKinds[static_cast<size_t>(z.Owner - 1)] != 0;
    c.push_back(computerOnly);
    return c;
}

// A zone as import read it back.
inline Cells ReadZone(const zw::TRmg& t, const zw::TZone& z) {
    // The imported fields are taken as they stand, with no adjustment, in the order WrittenZone
    // uses.
    Cells c = {z.ZoneKind, z.Size,        z.MinHumans,     z.MaxHumans,    z.MinTotal,       z.MaxTotal,
               z.Owner,    z.PlayerTowns, z.PlayerCastles, z.NeutralTowns, z.NeutralCastles, z.TownsSameType};
    for (bool b : z.TownTypes)
        c.push_back(b);
    for (int32_t n : z.Mines)
        c.push_back(n);
    c.push_back(z.TerrainMatchesTown);
    for (bool b : z.Terrains)
        c.push_back(b);
    c.push_back(z.MonsterStrength);
    c.push_back(z.MonstersMatchTown);
    for (bool b : z.MonsterTypes)
        c.push_back(b);
    for (const zw::TTreasure& g : z.Treasure)
        c.insert(c.end(), {g.Low, g.High, g.Density});
    c.push_back(z.ZoneKind == 0 && zw::IsPlayer(z.Owner) && t.PlayerKinds[static_cast<size_t>(z.Owner - 1)] == 1);
    return c;
}

// Passages as (smaller zone, larger zone, kind, guard, four numbers), sorted.
inline std::vector<Cells> Passages(const zw::TRmg& t, bool written) {
    std::vector<Cells> list;
    for (const zw::TConnection& c : t.Connections) {
        // The written side counts passages with CompiledPassageCount, while the read side uses the
        // PassageCount that was imported.
        const int count = written ? zw::CompiledPassageCount(c) : c.PassageCount;
        for (int k = 0; k < count; ++k) {
            const zw::TPassage& p = c.Passages[static_cast<size_t>(k)];
            const int kind = zw::EffectivePassageKind(p.PassageKind);
            // The smaller zone comes first, so a connection 5–2 and one 2–5 give the same row. The
            // guard strength is kept only for passage kind 0.
            list.push_back({std::min(c.ZoneA, c.ZoneB), std::max(c.ZoneA, c.ZoneB), kind,
                            kind == 0 ? p.GuardStrength : 0, p.MinHumans, p.MaxHumans, p.MinTotal, p.MaxTotal});
        }
    }
    // Sorting makes the comparison independent of the order of the connections and their passages.
    std::sort(list.begin(), list.end());
    return list;
}

inline std::string Trimmed(std::string_view s) {
    // The bytes are read as unsigned, so high CP1251 letters are not taken for blanks. Only bytes
    // up to 32 are stripped from each end.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32)
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32)
        s.remove_suffix(1);
    return std::string(s);
}

// Compiles t into a small table under `nameCp1251` (which the caller has
// checked with TableName), then the table must list it under that name and
// its import must give back what was written.
inline void CheckComesBack(const zw::TRmg& t, const std::string& nameCp1251) {
    // The table starts with this header, so the template must be listed at an offset equal to the
    // header's size.
    const std::string header = "header\r\n";
    std::string table = header;
    zw::TRmg compiled = t;
    const zw::Result<> ok = zw::CompileIntoTable(table, compiled, nameCp1251);
    // A map size of 100 must be refused with a message, leaving both the table and the template
    // unchanged.
    if (t.MinSize == 100 || t.MaxSize == 100) {
        if (ok || table != header || !(compiled == t) || ok.error().empty())
            Fail("a template with a map size of 100 was compiled");
        return;
    }
    if (!ok)
        Fail("compiling into a small table failed:", ok.error());
    const std::vector<zw::TTemplateInside> list = zw::ScanTemplates(table);
    if (list.size() != 1 || list[0].TemplateName != nameCp1251 ||
        list[0].StartOffset != static_cast<int32_t>(header.size()))
        Fail("the compiled template is not listed under its name");
    zw::GraphLayout layout;
    const zw::Result<zw::TRmg> imported = zw::ImportChosen(table, list[0], layout);
    if (!imported)
        Fail("the compiled template cannot be imported:", imported.error());
    const zw::TRmg& back = *imported;
    // A name that cannot be converted becomes "?". The result is compared with the trimmed CP1251
    // name, and the map sizes must match exactly.
    if (zw::Utf8ToCp1251(back.Name).value_or("?") != Trimmed(nameCp1251) || back.MinSize != t.MinSize ||
        back.MaxSize != t.MaxSize)
        Fail("the name or the map sizes did not come back");
    if (back.Zones.size() != compiled.Zones.size())
        Fail("the zones did not come back");
    // Zones are compared by index, and the failure message names the zone starting from 1.
    for (size_t i = 0; i < back.Zones.size(); ++i)
        if (WrittenZone(compiled, compiled.Zones[i]) != ReadZone(back, back.Zones[i]))
            Fail("a zone did not come back:", std::to_string(i + 1));
    // The written side counts passages from the compiled template, and the read side from the
    // imported one.
    if (Passages(compiled, true) != Passages(back, false))
        Fail("the passages did not come back");
}

}  // namespace zwfuzz
