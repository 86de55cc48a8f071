/*
 * Builds the three default records once, during static initialisation, so that each const default
 * in Template.h is set field by field rather than left at the struct's zero initialisers.
 */
#include "model/Template.h"

namespace zw {

namespace {

TZone MakeDefaultZone() {
    TZone z;
    z.ZoneKind = 1;
    z.Size = 14;
    z.Owner = 0;
    z.TownMode = 0;
    z.TownTypes.fill(true);
    z.Terrains.fill(true);
    z.MonsterStrength = 2;
    z.MonsterTypes.fill(true);
    // Each triple is Low, High, Density. They match treasure presets 8, 6 and 4 of Tables.cpp.
    z.Treasure = {{{10000, 15000, 1}, {3000, 6000, 6}, {500, 3000, 9}}};
    z.ExistenceMode = 0;
    z.MinHumans = 1;
    z.MaxHumans = 8;
    z.MinTotal = 1;
    z.MaxTotal = 8;
    return z;
}

TConnection MakeDefaultConnection() {
    TConnection c;
    c.ZoneA = 0;
    c.ZoneB = 0;
    c.PassageCount = 1;
    // All eight passage slots are filled, not just the one PassageCount uses, so slots beyond the
    // count already hold these values if the count is raised.
    for (TPassage& p : c.Passages) {
        p.PassageKind = 0;
        p.GuardStrength = 6000;
        p.AutoConditions = true;
        p.MinHumans = 1;
        p.MaxHumans = 8;
        p.MinTotal = 1;
        p.MaxTotal = 8;
    }
    return c;
}

TRmg MakeDefaultTemplate() {
    TRmg t;
    t.Name = "Unnamed template";
    t.MinSize = 4;
    t.MaxSize = 9;
    t.PlayerCountIndex = 0;
    return t;
}

}  // namespace

const TZone DefaultZone = MakeDefaultZone();
const TConnection DefaultConnection = MakeDefaultConnection();
const TRmg DefaultTemplate = MakeDefaultTemplate();

}  // namespace zw
